/// Shapes as signed distances, which give a clean edge and a bevel at any size. All in design units.
#pragma once

#include "zandrel/graphics/geometry.h"

#include <functional>
#include <vector>

namespace artwork {

using Point = zandrel::FloatPoint;

struct Box {
    float x1, y1, x2, y2;

    [[nodiscard]] Box grown(float by) const { return {x1 - by, y1 - by, x2 + by, y2 + by}; }
    [[nodiscard]] Point center() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
    [[nodiscard]] float width() const { return x2 - x1; }
};

[[nodiscard]] Box boxOf(zandrel::IntRect rect);

struct Shape {
    Box bounds;
    /// To the outline; negative inside.
    std::function<float(Point)> distance;
};

[[nodiscard]] Shape roundedBox(Box box, float radius);
[[nodiscard]] Shape disc(Point center, float radius);
[[nodiscard]] Shape polygon(const std::vector<Point>& corners);
/// A line through the points, with round ends and joints.
[[nodiscard]] Shape stroke(const std::vector<Point>& points, float width);

/// Growing rounds the corners by the same amount; a negative amount shrinks.
[[nodiscard]] Shape grown(const Shape& shape, float by);
/// A band that is centred on the outline.
[[nodiscard]] Shape outline(const Shape& shape, float width);

[[nodiscard]] float length(Point vector);
/// The angle is in radians, clockwise from the top.
[[nodiscard]] Point polar(Point center, float angle, float radius);
/// Eases from 0 at `from` to 1 at `to`.
[[nodiscard]] float smoothStep(float from, float to, float value);

} // namespace artwork
