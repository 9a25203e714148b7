/// The stretch of one axis of an element over which a normalized value is laid out, rising upwards or to
/// the right. Positions are local, in pixels.
#pragma once

#include "zandrel/controls/surface.h"

#include <optional>

namespace halvorn {

class Travel {
public:
    /// From `inset` to `extent - inset`. Where that leaves no room, every value lies in the middle.
    Travel(zandrel::Orientation orientation, float extent, float inset)
        : isVertical{orientation == zandrel::Orientation::vertical}, start{std::min(inset, extent * 0.5f)},
          length{extent - 2 * start} {}

    [[nodiscard]] float positionOf(float value) const { return start + length * flipped(value); }

    /// The value nearest to the pointer; nothing when there is no room to tell values apart.
    [[nodiscard]] std::optional<float> valueAt(zandrel::IntPoint pointer) const {
        if (length <= 0)
            return std::nullopt;
        const auto position = static_cast<float>(isVertical ? pointer.y : pointer.x);
        return std::clamp(flipped((position - start) / length), 0.0f, 1.0f);
    }

    /// The position of that value.
    [[nodiscard]] float positionNearest(zandrel::IntPoint pointer) const {
        return positionOf(valueAt(pointer).value_or(0.0f));
    }

private:
    [[nodiscard]] float flipped(float fraction) const { return isVertical ? 1 - fraction : fraction; }

    bool isVertical;
    float start;
    float length;
};

} // namespace halvorn
