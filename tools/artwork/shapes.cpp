/*
 * Builds shapes as a bounding box plus a function that measures the signed distance to the
 * outline. Rounded boxes and polylines are the two basic forms: a disc is a fully rounded box,
 * while strokes and polygons start from a polyline. Growing and outlining wrap an existing
 * distance function in a new one. The functions capture copies, so a shape stays valid after its
 * inputs are gone.
 */
#include "artwork/shapes.h"

#include <algorithm>
#include <cmath>

namespace artwork {
namespace {

// Projects the point onto the segment and clamps the share to its ends, which is what makes
// strokes round-ended. From (0, 0) to (10, 0), the point (13, 4) has share 1.3, is measured from
// (10, 0) and gives 5. The ends must differ, since their squared distance is the divisor.
float distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from;
    const Point offset = point - from;
    const float share = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
    return length(offset - along * std::clamp(share, 0.0f, 1.0f));
}

// The half-open comparison counts a corner shared by two edges once, and it rules out level edges
// before the division by their height.
bool crossesRayToTheRight(Point point, Point from, Point to) {
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
}

Shape line(const std::vector<Point>& points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {{left.x, top.y, right.x, bottom.y}, [points](Point point) {
                float nearest = INFINITY;
                for (std::size_t i = 1; i < points.size(); ++i)
                    nearest = std::min(nearest, distanceToSegment(point, points[i - 1], points[i]));
                return nearest;
            }};
}

} // namespace

Box boxOf(zandrel::IntRect rect) {
    return {static_cast<float>(rect.x1), static_cast<float>(rect.y1), static_cast<float>(rect.x2),
            static_cast<float>(rect.y2)};
}

// The core is the box shrunk by the radius. For a box from 0 to 10 with radius 2, the point (11,
// 5) lies 3 outside the core and gives 1, while the centre gives -3 - 2 = -5.
Shape roundedBox(Box box, float radius) {
    return {
        box, [core = box.grown(-radius), radius](Point point) {
            const float x = std::max(core.x1 - point.x, point.x - core.x2);
            const float y = std::max(core.y1 - point.y, point.y - core.y2);
            return length({std::max(x, 0.0f), std::max(y, 0.0f)}) + std::min(std::max(x, y), 0.0f) - radius;
        }};
}

Shape disc(Point center, float radius) {
    return roundedBox(Box{center.x, center.y, center.x, center.y}.grown(radius), radius);
}

Shape polygon(const std::vector<Point>& corners) {
    // Repeating the first corner closes the outline, so there must be at least one corner.
    std::vector<Point> ring = corners;
    ring.push_back(corners.front());
    const Shape edge = line(ring);
    return {edge.bounds, [ring, edge](Point point) {
                // Each edge crossed by a ray to the right flips the state; an odd number of
                // crossings means inside.
                bool inside = false;
                for (std::size_t i = 1; i < ring.size(); ++i)
                    inside ^= crossesRayToTheRight(point, ring[i - 1], ring[i]);
                return inside ? -edge.distance(point) : edge.distance(point);
            }};
}

Shape stroke(const std::vector<Point>& points, float width) {
    return grown(line(points), width / 2);
}

Shape grown(const Shape& shape, float by) {
    return {shape.bounds.grown(by), [shape, by](Point point) { return shape.distance(point) - by; }};
}

// Taking the absolute value puts the zero line on the old outline with positive distances on both
// sides, so growing by half the width makes a band.
Shape outline(const Shape& shape, float width) {
    return grown({shape.bounds, [shape](Point point) { return std::abs(shape.distance(point)); }}, width / 2);
}

float length(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

// Y grows downwards, so angle 0 gives (0, -radius), straight up, and a quarter turn gives a point
// to the right.
Point polar(Point center, float angle, float radius) {
    return center + Point{std::sin(angle), -std::cos(angle)} * radius;
}

// `from` may be the larger one, which makes the result fall as the value rises, but the two must
// differ.
float smoothStep(float from, float to, float value) {
    const float share = std::clamp((value - from) / (to - from), 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

} // namespace artwork
