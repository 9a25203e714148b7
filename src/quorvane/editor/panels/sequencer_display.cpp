/*
 * Handles the input and the marks of the step keys; the painting is done elsewhere. Step indices
 * enter on the audio thread through a timed queue, and the animation step takes them out to move
 * the playing mark. A press picks the value to paint from the key it hits, and the drag carries
 * that value to other keys. Hit tests and redraws share cellBox, so they agree on where a key
 * lies.
 */
#include "quorvane/editor/panels/sequencer_display.h"

#include "quorvane/editor/design_scale.h"
#include "quorvane/editor/layout.h"
#include "zandrel/controls/parameter_edits.h"

namespace quorvane {

using namespace zandrel;

SequencerDisplay::SequencerDisplay(UIContext& editorContext, GateParameters gateParameters)
    : ListeningElement{editorContext,
                       ElementFlags::drawsRaw | ElementFlags::drawsPbr | ElementFlags::animated},
      parameters{gateParameters} {
    for (int cell = 0; cell < maxSteps; ++cell)
        listenTo(parameters.step(cell));
    listenTo(parameters.sequencerOn());
    listenTo(parameters.numSteps());
}

void SequencerDisplay::pushReadings(const ChunkReadings& chunk) {
    playingStep.push(chunk, [&chunk](std::size_t frame) { return chunk.stepIndices[frame]; });
}

void SequencerDisplay::stepAnimation(double dt, double) {
    // The index that stands for "off" becomes an empty cell, which clears the mark.
    for (const std::uint8_t step : playingStep.advance(dt))
        setPlayingCell(step == stepIndexOff ? Cell{} : Cell{step});
}

void SequencerDisplay::valueChanged(Parameter& parameter) {
    // Relies on the step parameters following firstStep in order, and on the other two followed
    // parameters coming before it: firstStep + 3 is cell 3, while a negative result means the
    // switch or the step count, which can change the look of many keys.
    const int cell = parameter.paramIndex() - static_cast<int>(GateParam::firstStep);
    if (cell >= 0)
        invalidateArea(cellBox(cell));
    else
        invalidateAll();
}

MousePressResult SequencerDisplay::handleMouseDown(IntPoint point, MouseButton, bool, MouseState) {
    cellUnderPointer = cellAt(point);
    if (!cellUnderPointer)
        return MousePressResult::notHandled;
    switchOn(&parameters.sequencerOn());
    // Read before the step is written: pressing a key that is off makes the whole drag paint "on".
    paintValue = !parameters.step(*cellUnderPointer).currentValue();
    paintStep(*cellUnderPointer);
    return MousePressResult::takenStartDrag;
}

void SequencerDisplay::handleDrag(IntPoint point, IntPoint, MouseState) {
    cellUnderPointer = cellAt(point);
    // The comparison avoids a new gesture for every move within one key. Between keys the cell is
    // empty and nothing is painted, but the last painted cell is kept, so returning to the same
    // key does not set it again.
    if (cellUnderPointer && cellUnderPointer != lastPaintedCell)
        paintStep(*cellUnderPointer);
}

void SequencerDisplay::handleHover(IntPoint point, IntPoint, MouseState) {
    setHoveredCell(cellAt(point));
}

void SequencerDisplay::paintStep(int cell) {
    lastPaintedCell = cell;
    setInOneGesture(parameters.step(cell), paintValue);
}

// Redraws the old and the new place, either of which may be empty. Hovering passes the raw layer
// alone, which spares the keys' relief and lamps a redraw.
void SequencerDisplay::moveMark(Cell& mark, Cell target, DirtyLayer layer) {
    if (mark == target)
        return;
    for (const Cell cell : {mark, target}) {
        if (cell)
            invalidateArea(cellBox(*cell), layer);
    }
    mark = target;
}

float SequencerDisplay::scale() const {
    return scaleOf(width(), layout::sequencerDisplay.width());
}

IntRect SequencerDisplay::cellBox(int cell) const {
    return toPixels(layout::stepCell(cell), scale());
}

SequencerDisplay::Cell SequencerDisplay::cellAt(IntPoint point) const {
    if (!hitTest(point))
        return std::nullopt;
    for (int cell = 0; cell < maxSteps; ++cell) {
        if (cellBox(cell).contains(point))
            return cell;
    }
    return std::nullopt;
}

} // namespace quorvane
