/// A gradient and where it lies.
///
/// Its points are in the target's pixels: the canvas's transform does not move them, so whoever draws into a
/// crop subtracts the crop's origin.
#pragma once

#include "zandrel/canvas/gradient.h"
#include "zandrel/graphics/geometry.h"

namespace zandrel {

enum class GradientType { linear = 0, elliptical = 2 };

struct CanvasGradient {
    GradientType type = GradientType::linear;
    FloatPoint start;    ///< Where position 0 lies; the centre of an ellipse.
    FloatPoint end;      ///< Where position 1 lies; the end of an ellipse's first semi-axis.
    float radius = 0.0f; ///< The length of an ellipse's second semi-axis.
    Gradient stops;

    void addColorStop(float position, ColorRgba8 color) { stops.addStop(position, color); }
};

} // namespace zandrel
