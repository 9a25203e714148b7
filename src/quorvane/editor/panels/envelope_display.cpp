/*
 * Keeps the envelope plot supplied with readings and with a zoom that suits the envelope. Chunks
 * go into `history` on the audio thread, and the animation step takes them out and asks for
 * redraws. Parameter changes, finished edits, the first moments of animation and the wheel all
 * write `zoomIndex`, and the next geometry built for drawing or dragging picks it up.
 */
#include "quorvane/editor/panels/envelope_display.h"

namespace quorvane {
namespace {

using namespace zandrel;

constexpr std::array envelopeHandles{GateParam::attack, GateParam::hold, GateParam::release, GateParam::mix};

constexpr double firstZoomSeconds = 0.2;

} // namespace

EnvelopeDisplay::EnvelopeDisplay(UIContext& editorContext, GateParameters gateParameters)
    : HandlePanel{editorContext, gateParameters, envelopeHandles} {}

void EnvelopeDisplay::pushReadings(const ChunkReadings& chunk) {
    history.push(chunk, [&chunk](std::size_t frame) {
        return EnvelopeReading{finiteOr(chunk.preCurveEnvelope[frame], 0), chunk.envelopePhases[frame]};
    });
}

void EnvelopeDisplay::valueChanged(Parameter& parameter) {
    // Zooming would pull a handle from under the pointer that drags it.
    if (!dragging)
        autoZoom();
    HandlePanel::valueChanged(parameter);
}

void EnvelopeDisplay::editEnded(Parameter& parameter) {
    // Makes up for the zoom that `valueChanged` holds back during a drag.
    autoZoom();
    HandlePanel::editEnded(parameter);
}

bool EnvelopeDisplay::handleWheel(IntPoint, IntPoint notches, MouseState) {
    if (notches.y == 0)
        return false;
    // A positive notch zooms in: from index 2 (160 ms) it leads to 1 (80 ms).
    zoomIndex = std::clamp(zoomIndex - notches.y, 0, widestZoom);
    invalidateAll();
    return true;
}

void EnvelopeDisplay::stepAnimation(double dt, double time) {
    if (!hasZoomedOnce && time >= firstZoomSeconds) {
        // Set once, so that later steps leave a zoom chosen with the wheel alone.
        hasZoomedOnce = true;
        autoZoom();
        invalidateAll();
    }
    if (countdown.step(!history.advance(dt).empty()))
        invalidateAll();
}

EnvelopeShape EnvelopeDisplay::shape() const {
    return {valueOf(GateParam::attack), valueOf(GateParam::hold), valueOf(GateParam::release),
            valueOf(GateParam::mix)};
}

std::optional<GateParam> EnvelopeDisplay::handleAt(IntPoint point) const {
    return geometry().handleAt(point);
}

float EnvelopeDisplay::draggedValue(GateParam handle, IntPoint point) const {
    return geometry().draggedValue(handle, point);
}

} // namespace quorvane
