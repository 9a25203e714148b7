/// An amount from 0 to 1 that glides towards either end: how far a widget is hovered, pressed or switched.
#pragma once

#include <cmath>
#include <concepts>

namespace zandrel {

/// `Real` is the precision in which a step is worked out.
template <std::floating_point Real = double>
class EasedAmount {
public:
    [[nodiscard]] float value() const { return amount; }

    /// One animation step of `dt` seconds towards 1 if `on`, else 0, at `rate` per second. Returns whether
    /// the widget needs redrawing; a step too small to be seen is not taken, so the redrawing ends.
    [[nodiscard]] bool approach(bool on, double rate, double dt) {
        const auto kept = static_cast<Real>(std::exp(-rate * dt));
        const auto next = static_cast<float>(amount * kept + (on ? 1 - kept : 0));
        const bool moved = std::abs(next - amount) > smallestStep;
        if (moved)
            amount = next;
        return moved;
    }

private:
    static constexpr float smallestStep = 0.001f;

    float amount = 0;
};

} // namespace zandrel
