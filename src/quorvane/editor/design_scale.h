/// From design units to pixels.
#pragma once

#include "zandrel/graphics/geometry.h"

#include <cmath>

namespace quorvane {

/// The scale at which something `designLength` long takes up `pixels`.
[[nodiscard]] constexpr float scaleOf(int pixels, int designLength) {
    return static_cast<float>(pixels) / static_cast<float>(designLength);
}

/// Rounds each edge on its own, so rectangles that touch in the design touch at every scale.
[[nodiscard]] inline zandrel::IntRect toPixels(zandrel::IntRect design, float scale) {
    const auto edge = [scale](int units) {
        return static_cast<int>(std::lround(static_cast<float>(units) * scale));
    };
    return {edge(design.x1), edge(design.y1), edge(design.x2), edge(design.y2)};
}

} // namespace quorvane
