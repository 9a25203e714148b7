/*
 * Rolls a new pattern on a click by writing the sequencer's parameters directly, and repaints only
 * its hover highlight.
 */
#include "quorvane/editor/panels/dice.h"

#include "quorvane/editor/panels/palette.h"
#include "quorvane/editor/panels/panel_painter.h"
#include "zandrel/controls/parameter_edits.h"

namespace quorvane {

using namespace zandrel;

UIDice::UIDice(UIContext& editorContext, GateParameters gateParameters)
    : UIElement{editorContext, ElementFlags::drawsRaw}, parameters{gateParameters} {}

// The state wraps at 32 bits and is scaled by about 1/2^32 to a fraction, so roughly half of all
// states answer true.
bool UIDice::tossCoin() {
    randomState = randomState * 1664525 + 1013904223;
    return static_cast<float>(randomState) * 2.32831e-10f < 0.5f;
}

MousePressResult UIDice::handleMouseDown(IntPoint, MouseButton, bool, MouseState) {
    switchOn(&parameters.sequencerOn());
    // Step 0 is on with a chance of about 3/4, the others 1/2.
    for (int step = 0; step < maxSteps; ++step) {
        // The downbeat gets a second chance.
        const bool isOn = tossCoin() || (step == 0 && tossCoin());
        setInOneGesture(parameters.step(step), isOn);
    }
    return MousePressResult::takenStartDrag;
}

void UIDice::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    if (!isHovered())
        return;
    for (const IntRect rect : rects)
        PanelPainter{canvas, layer, rect, 1}.fillBox(rect, palette::white.withAlpha(64));
}

} // namespace quorvane
