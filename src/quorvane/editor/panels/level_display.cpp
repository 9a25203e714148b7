/*
 * Handles the input meter's readings and its three mouse zones. A press opens an edit gesture on
 * the zone's parameter and acts at once, moves matter only to the threshold, and the release
 * closes the gesture. `pressedZone` keeps the zone of the press until then, so it does not matter
 * where the pointer has gone. Readings pass through `history` from the audio thread to the
 * animation step.
 */
#include "quorvane/editor/panels/level_display.h"

#include "zandrel/gui/context.h"

namespace quorvane {

using namespace zandrel;
using Zone = LevelDisplayZone;

LevelDisplay::LevelDisplay(UIContext& editorContext, GateParameters gateParameters)
    : PlotPanel{editorContext,
                gateParameters,
                {GateParam::threshold, GateParam::midiInput, GateParam::manualOpen, GateParam::sequencerOn,
                 GateParam::sequencerWithDetector, GateParam::retrigger}} {}

void LevelDisplay::pushReadings(const ChunkReadings& chunk) {
    history.push(chunk, [&chunk](std::size_t frame) {
        return LevelReading{finiteOr(chunk.levelDb[frame], silentLevelDb), chunk.gateFlags[frame],
                            finiteOr(chunk.gain[frame], 0)};
    });
}

void LevelDisplay::stepAnimation(double dt, double) {
    if (!history.advance(dt).empty())
        invalidateAll();
}

MousePressResult LevelDisplay::handleMouseDown(IntPoint point, MouseButton, bool, MouseState state) {
    pointer = point;
    const Zone zone = zoneAt(point);
    if (zone == Zone::none)
        return MousePressResult::notHandled;

    // A second mouse button takes over from the first, whose release must not undo what this press does.
    if (isDragged())
        context().endDrag();

    pressedZone = zone;
    // Opened before the first change, so that the change falls within the gesture. The zone is not
    // `none` here, so `parameterAt` returns the parameter that the branches below edit.
    pressGesture.emplace(*parameterAt(point));
    if (zone == Zone::manualOpenButton)
        parameters.manualOpen().setByUser(true);
    else if (zone == Zone::midiButton)
        parameters.midiInput().toggleByUser();
    else if (state.altDown)
        parameters.threshold().resetByUser();
    else
        moveThresholdTo(point.y);
    return MousePressResult::takenStartDrag;
}

void LevelDisplay::handleDrag(IntPoint point, IntPoint delta, MouseState) {
    pointer = point;
    // Sideways movement writes nothing, which also lets a value just reset with Alt survive it.
    if (pressedZone == Zone::thresholdZone && delta.y != 0)
        moveThresholdTo(point.y);
}

void LevelDisplay::dragEnded() {
    // Manual opening lasts only as long as the press. The exchange forgets the zone while testing
    // it, so a repeated call would not switch the parameter off again, and the gesture is still
    // open for this last change.
    if (std::exchange(pressedZone, Zone::none) == Zone::manualOpenButton)
        parameters.manualOpen().setByUser(false);
    pressGesture.reset();
}

Zone LevelDisplay::zoneAt(IntPoint point) const {
    return LevelGeometry{size()}.zoneAt(point, detectorMatters(parameters));
}

Parameter* LevelDisplay::parameterAt(IntPoint point) const {
    switch (zoneAt(point)) {
    case Zone::manualOpenButton: return &parameters.manualOpen();
    case Zone::midiButton: return &parameters.midiInput();
    // This also answers for points in no zone, so a caller that cares must check `zoneAt` first,
    // as `handleMouseDown` does.
    default: return &parameters.threshold();
    }
}

void LevelDisplay::moveThresholdTo(int y) {
    // The height is written as a normalized value, so this needs no conversion to dB.
    parameters.threshold().setNormalizedByUser(LevelGeometry{size()}.fractionAt(y));
}

} // namespace quorvane
