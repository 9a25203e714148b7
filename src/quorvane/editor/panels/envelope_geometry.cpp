/*
 * Converts attack, hold, release and mix to pixels and back, for one panel size and zoom. The rise
 * and the fall are the base: handle positions and hit tests use their end points, while dragging
 * inverts the time and gain scales. Nothing changes after construction, so a new value or zoom
 * needs a new object.
 */
#include "quorvane/editor/panels/envelope_geometry.h"

#include "quorvane/editor/design_scale.h"
#include "quorvane/editor/panels/nearest_handle.h"

namespace quorvane {

using namespace zandrel;

int EnvelopeShape::fittingZoom() const {
    const float lengthMs = holdMs + attackMs + releaseMs;
    int zoom = 0;
    // A length equal to a span moves on to the next: 80 ms gives zoom 2, which shows 160 ms. The
    // first test keeps the index inside the table, so 3000 ms stops at 6.
    while (zoom < widestZoom && lengthMs >= envelopeZoomSpans[zoom])
        ++zoom;
    return zoom;
}

FloatPoint EnvelopeSlope::control() const {
    // The control point is 30% of the way across but already 85% of the way up or down, hence the
    // steep start.
    return {0.7f * start.x + 0.3f * end.x, 0.15f * start.y + 0.85f * end.y};
}

FloatPoint EnvelopeSlope::pointAt(float t) const {
    return start * ((1 - t) * (1 - t)) + control() * (2 * t * (1 - t)) + end * (t * t);
}

// `zoom` must be from 0 to `widestZoom`, as it indexes the span table unchecked.
EnvelopeGeometry::EnvelopeGeometry(IntPoint panelSize, EnvelopeShape envelope, int zoom)
    : size{toFloat(panelSize)}, zoomIndex{zoom}, scale{scaleOf(panelSize.x, layout::envelopeDisplay.width())},
      shape{envelope} {}

float EnvelopeGeometry::closedLevelY() const {
    // A mix of 25% puts the closed level a quarter of the way down from `openY` to `closedY`.
    const float depth = shape.mixPercent / 100;
    return (1 - depth) * openY + depth * closedY;
}

EnvelopeSlope EnvelopeGeometry::rise() const {
    return {{margin, closedLevelY()}, {xOfTime(shape.attackMs), openY}};
}

/// It is drawn a little late, which keeps the handles of attack and hold apart when there is no hold.
EnvelopeSlope EnvelopeGeometry::fall() const {
    const float startX = xOfTime(shape.attackMs + shape.holdMs) + 7 * scale;
    return {{startX, openY}, {startX + widthOfTime(shape.releaseMs), closedLevelY()}};
}

FloatPoint EnvelopeGeometry::handlePosition(GateParam handle) const {
    switch (handle) {
    case GateParam::attack: return rise().end;
    case GateParam::hold: return fall().start;
    case GateParam::release: return fall().end;
    default: return rise().start;
    }
}

std::optional<GateParam> EnvelopeGeometry::handleAt(IntPoint point) const {
    NearestHandle nearest{point, scale};
    nearest.consider(GateParam::release, fall().end, 1);
    nearest.consider(GateParam::attack, rise().end, 2);
    nearest.consider(GateParam::hold, fall().start, 3);
    nearest.consider(GateParam::mix, rise().start, 4);
    return nearest.found();
}

float EnvelopeGeometry::draggedValue(GateParam handle, IntPoint point) const {
    const FloatPoint pointer = toFloat(point);
    // Inverts `xOfTime`: 150 pixels into a 300 pixel plot that spans 160 ms is 80 ms.
    const float timeMs = (pointer.x - margin) * spanMs / plotWidth;
    switch (handle) {
    case GateParam::attack: return timeMs;
    // The time axis is cumulative, so the earlier stretches come off: 80 ms with an attack of 20
    // ms is a hold of 60 ms. Left of the attack the result is negative.
    case GateParam::hold: return timeMs - shape.attackMs;
    case GateParam::release: return timeMs - shape.attackMs - shape.holdMs;
    default: return 100 * ((pointer.y - openY) / (closedY - openY));
    }
}

} // namespace quorvane
