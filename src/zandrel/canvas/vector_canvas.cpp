#include "zandrel/canvas/vector_canvas.h"

#include "zandrel/core/fatal.h"
#include "zandrel/core/numeric.h"

#include <cmath>
#include <numbers>

namespace zandrel {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float fullTurn = 2.0f * pi;

/// Radians by which an arc may exceed a number of quarter turns without taking another segment.
constexpr float arcSegmentSlack = 0.01f;

// Squared lengths in pixels, which keep a gradient whose points coincide finite.
constexpr float shortestLinearGradient = 0.1f;
constexpr float shortestEllipseAxis = 1.0f;

/// Positive clockwise and negative anticlockwise, and at most one turn.
float sweepOf(float startAngle, float endAngle, bool anticlockwise) {
    const float direction = anticlockwise ? -1.0f : 1.0f;
    const float sweep = direction * (endAngle - startAngle);
    if (sweep >= fullTurn)
        return direction * fullTurn;
    const float rest = std::remainder(sweep, fullTurn);
    return direction * (rest < 0.0f ? rest + fullTurn : rest);
}

FloatPoint unitVector(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The step that crosses a gradient's whole table along `axis`, for a `divisor` that is its squared length.
FloatPoint tableStep(FloatPoint axis, float divisor) {
    const FloatPoint scaled = axis * Gradient::lookupLength;
    return {scaled.x / divisor, scaled.y / divisor};
}

bool isNaN(FloatPoint point) {
    return std::isunordered(point.x, point.y);
}

} // namespace

void VectorCanvas::begin(ImageView<ColorRgba8> view) {
    target = view.isEmpty() ? ImageView<ColorRgba8>{} : view;
    state = {};
    poolCursor = &gradientPool;
    useColor({0, 0, 0, 255});
    beginPath();
}

void VectorCanvas::begin(ImageView<ColorRgba8> layer, IntRect area) {
    begin(layer.crop(area));
    state.transform.offset = toFloat(-area.origin());
}

CanvasGradient& VectorCanvas::newGradient() {
    Owned<PooledGradient>& pooled = *poolCursor;
    if (!pooled)
        pooled = heapNew<PooledGradient>();
    poolCursor = &pooled->next;
    pooled->gradient.stops.clearStops();
    return pooled->gradient;
}

void VectorCanvas::useGradient(CanvasGradient& gradient) {
    const FloatPoint axis = gradient.end - gradient.start;
    if (gradient.type == GradientType::linear) {
        const float lengthSquared = std::max(squaredLength(axis), shortestLinearGradient);
        currentFill = LinearFill{&gradient.stops, gradient.start, tableStep(axis, lengthSquared)};
    } else if (gradient.type == GradientType::elliptical) {
        const float lengthSquared = std::max(squaredLength(axis), shortestEllipseAxis);
        currentFill =
            EllipticalFill{&gradient.stops, gradient.start, tableStep(axis, lengthSquared),
                           tableStep(-perpendicular(axis), std::sqrt(lengthSquared) * gradient.radius)};
    } else {
        fatal("unknown gradient type");
    }
}

void VectorCanvas::beginPath() {
    rasterizer.reset(target.bounds());
    pathHasNaN = false;
}

void VectorCanvas::addRect(float x, float y, float width, float height) {
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    closePath();
}

void VectorCanvas::addArc(float x, float y, float radius, float startAngle, float endAngle,
                          bool anticlockwise) {
    const FloatPoint center{x, y};
    FloatPoint from = unitVector(startAngle);
    lineTo(center + from * radius);

    const float sweep = sweepOf(startAngle, endAngle, anticlockwise);
    if (startAngle + sweep == startAngle)
        return;
    const int segmentCount =
        std::max(1, saturatingCast<int>(std::ceil((std::abs(sweep) - arcSegmentSlack) / (pi / 2.0f))));
    const float segmentAngle = sweep / static_cast<float>(segmentCount);
    const FloatPoint rotation = unitVector(segmentAngle);
    // A quarter of the segment's angle, taken through the number of segments per turn: this order of rounding
    // decides on which 1/256 of a pixel the handles fall.
    const float quarterSegment = pi / (2.0f * (static_cast<float>(segmentCount) * fullTurn / sweep));
    const float handleLength = 4.0f / 3.0f * std::tan(quarterSegment) * radius;

    for (int segment = 0; segment < segmentCount; ++segment) {
        const FloatPoint to = from * rotation.x + perpendicular(from) * rotation.y;
        const FloatPoint end = center + to * radius;
        rasterizer.cubicTo(toTarget(center + from * radius + perpendicular(from) * handleLength),
                           toTarget(end - perpendicular(to) * handleLength), toTarget(end));
        from = to;
    }
}

void VectorCanvas::fill() {
    if (pathHasNaN)
        return beginPath();
    closePath();
    const bool isKnown = state.blendMode >= BlendMode::sourceOver && state.blendMode <= BlendMode::darken;
    const auto bind = [this](const auto& parameters) { return SpanFiller{parameters, state.windingRule}; };
    rasterizer.rasterize(target, std::visit(bind, currentFill),
                         isKnown ? state.blendMode : BlendMode::sourceOver);
}

void VectorCanvas::fillCircle(float x, float y, float radius) {
    beginPath();
    moveTo(x + radius, y);
    addArc(x, y, radius, 0.0f, fullTurn, false);
    fill();
}

FloatPoint VectorCanvas::toTarget(FloatPoint point) {
    // Bounded first, or an infinity times the transform's zeros would spoil the other coordinate.
    constexpr float limit = ScanlineRasterizer::coordinateLimit;
    const FloatPoint moved =
        state.transform.apply({std::clamp(point.x, -limit, limit), std::clamp(point.y, -limit, limit)});
    pathHasNaN = pathHasNaN || isNaN(moved);
    return moved;
}

} // namespace zandrel
