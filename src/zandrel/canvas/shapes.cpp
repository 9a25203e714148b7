#include "zandrel/canvas/shapes.h"

#include <xmmintrin.h>

namespace zandrel {
namespace {

constexpr float shortestSegment = 0.0001f;
constexpr float shortestCurveLeg = 0.000001f;

/// At a right angle to `direction`. The length is good to 12 bits, far finer than a line's edge can show.
FloatPoint normalOf(FloatPoint direction, float length) {
    return perpendicular(direction) *
           (length * _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(squaredLength(direction)))));
}

FloatPoint normalOfLeg(FloatPoint leg, float length) {
    return squaredLength(leg) <= shortestCurveLeg * shortestCurveLeg ? FloatPoint{} : normalOf(leg, length);
}

void fillBox(VectorCanvas& canvas, float x1, float y1, float x2, float y2) {
    fillPolygon(canvas, {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}});
}

} // namespace

void addPolygon(VectorCanvas& canvas, std::initializer_list<FloatPoint> corners) {
    canvas.moveTo(*corners.begin());
    for (const FloatPoint corner : std::span{corners}.subspan(1))
        canvas.lineTo(corner);
}

void fillPolygon(VectorCanvas& canvas, std::initializer_list<FloatPoint> corners) {
    canvas.beginPath();
    addPolygon(canvas, corners);
    canvas.fill();
}

void fillHorizontalBar(VectorCanvas& canvas, float x1, float x2, float y, float thickness) {
    fillBox(canvas, x1, y - thickness / 2.0f, x2, y + thickness / 2.0f);
}

void fillVerticalBar(VectorCanvas& canvas, float x, float y1, float y2, float thickness) {
    fillBox(canvas, x - thickness / 2.0f, y1, x + thickness / 2.0f, y2);
}

void fillSquareFrame(VectorCanvas& canvas, float cx, float cy, float outerHalf, float innerHalf) {
    // All four sides are wound the same way. Opposite windings would cancel in the pixels they share, and
    // open a crack along the diagonal.
    const FloatPoint center{cx, cy};
    canvas.beginPath();
    for (const FloatPoint from : {FloatPoint{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        const FloatPoint to = perpendicular(from);
        addPolygon(canvas, {center + from * outerHalf, center + to * outerHalf, center + to * innerHalf,
                            center + from * innerHalf});
    }
    canvas.fill();
}

void fillThickSegment(VectorCanvas& canvas, FloatPoint a, FloatPoint b, float width) {
    if (squaredLength(b - a) < shortestSegment * shortestSegment)
        return;
    const FloatPoint normal = normalOf(b - a, width / 2.0f);
    fillPolygon(canvas, {a - normal, a + normal, b + normal, b - normal});
}

void fillThickQuadCurve(VectorCanvas& canvas, FloatPoint start, FloatPoint control, FloatPoint end,
                        float width) {
    const float half = width / 2.0f;
    const FloatPoint atStart = normalOfLeg(control - start, half);
    const FloatPoint atEnd = normalOfLeg(end - control, half);
    const FloatPoint bend = (atStart + atEnd) * 0.5f;

    // The half width comes after the control point and the bend have been summed: taking it off the bend
    // first would round differently.
    canvas.beginPath();
    canvas.moveTo(start + atStart);
    canvas.quadTo({control.x + bend.x, control.y + bend.y - half}, end + atEnd);
    canvas.lineTo(end - atEnd);
    canvas.quadTo({control.x - bend.x, control.y - bend.y + half}, start - atStart);
    canvas.fill();
}

} // namespace zandrel
