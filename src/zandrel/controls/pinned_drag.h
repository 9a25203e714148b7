/// The arithmetic of dragging a normalized value.
///
/// Positions and movements are in pixels along an axis on which moving forwards lowers the value, as
/// moving down the screen does. A horizontal control passes them negated.
#pragma once

#include "zandrel/client/parameter.h"
#include "zandrel/window/input.h"

#include <limits>
#include <optional>

namespace zandrel {

/// Holds a value that has been pushed to 0 or 1 there, until the pointer is back where that happened.
class PinnedDrag {
public:
    /// Where the value goes when a pointer at `position` asks for `target` in place of `current`: the
    /// target within 0..1, or nothing while the value is pinned.
    [[nodiscard]] std::optional<double> advance(float position, double current, double target);

private:
    static constexpr float never = std::numeric_limits<float>::infinity();

    float minReachedAt = never;
    float maxReachedAt = -never;
};

/// A movement as a fraction of the control's length. A control without length cannot be moved.
[[nodiscard]] float dragFraction(int movement, int length);

/// 0.1 while Ctrl or Shift is held, else 1.
[[nodiscard]] float dragFineness(MouseState state);

/// What a movement by `fraction` asks for: `current` moved by `sensitivity` for each length of the
/// control, or with Alt the parameter's default.
[[nodiscard]] double dragTarget(const Parameter& parameter, double current, float fraction, float sensitivity,
                                MouseState state);

} // namespace zandrel
