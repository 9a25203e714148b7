/*
 * Maps a pointer position on the strip to a number of steps, and that number back to the right end
 * of the drawn bracket. A press switches the sequencer on, sets the count and starts a drag, which
 * then goes on setting the count. Colours depend on the switch first, then on dragging and
 * hovering.
 */
#include "quorvane/editor/panels/sequencer_limits.h"

#include "quorvane/editor/design_scale.h"
#include "quorvane/editor/layout.h"
#include "zandrel/canvas/shapes.h"
#include "zandrel/controls/parameter_edits.h"
#include "zandrel/core/numeric.h"

namespace quorvane {
namespace {

using namespace zandrel;

/// Where the first step begins to count, in design units: near the middle of its key.
constexpr float firstStepX = 31;

} // namespace

SequencerLimits::SequencerLimits(UIContext& editorContext, GateParameters gateParameters)
    : ListeningElement{editorContext, ElementFlags::drawsRaw}, numSteps{gateParameters.numSteps()},
      sequencerOn{gateParameters.sequencerOn()} {
    listenTo(numSteps);
    listenTo(sequencerOn);
}

float SequencerLimits::scale() const {
    return scaleOf(width(), layout::sequencerLimits.width());
}

// Undoes the scale, then counts in step pitches from the first step. At scale 2, x = 62 is design
// position 31 and gives 1; one pitch further right gives 2, and positions far enough left give 0
// or less. The saturating cast copes with quotients that do not fit an int.
int SequencerLimits::stepsAtX(int x) const {
    return saturatingCast<int>((static_cast<float>(x) / scale() - firstStepX) / layout::stepPitch + 1);
}

MousePressResult SequencerLimits::handleMouseDown(IntPoint point, MouseButton, bool, MouseState) {
    switchOn(&sequencerOn);
    // Each change is a gesture of its own, here and in the drag, so no gesture stays open between
    // mouse events.
    setInOneGesture(numSteps, stepsAtX(point.x));
    return MousePressResult::takenStartDrag;
}

void SequencerLimits::handleDrag(IntPoint point, IntPoint, MouseState) {
    setInOneGesture(numSteps, stepsAtX(point.x));
}

ColorRgba8 SequencerLimits::bracketColor() const {
    if (!sequencerOn.currentValue())
        return isHovered() ? ColorRgba8{0, 0, 0, 80} : ColorRgba8{32, 32, 32, 64};
    if (isDragged())
        return {16, 64, 64, 160};
    return isHovered() ? ColorRgba8{32, 64, 64, 128} : ColorRgba8{80, 120, 120, 130};
}

void SequencerLimits::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const float unit = scale();
    const float tip = 3 * unit;
    const float inner = 7 * unit;
    const float bottom = static_cast<float>(height()) - inner;
    // The sum is in design units and is scaled as a whole: one step ends the bracket one pitch
    // plus 6 units from the left.
    const float right = static_cast<float>(layout::stepPitch * numSteps.currentValue() + 6) * unit;
    const ColorRgba8 color = bracketColor();
    for (const IntRect rect : rects) {
        canvas.begin(layer, rect);
        canvas.useColor(color);
        // A bar with a prong rising at each end. The prongs peak at 3 units from the top and slope
        // inwards to the bar's upper edge at 7.
        fillPolygon(canvas, {{tip, tip},
                             {tip, bottom},
                             {right, bottom},
                             {right, tip},
                             {right - 4 * unit, inner},
                             {inner, inner}});
    }
}

} // namespace quorvane
