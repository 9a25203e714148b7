/*
 * A click is matched to a button, the button's index plus the parameter's minimum becomes the new
 * value, and the animation and drawing then follow from the parameter itself. Each animation step
 * reads the selection afresh and eases the press amounts towards it. The drawing turns these
 * amounts into depth and picks a glow from the selection, the hover and the enabled state.
 */
#include "halvorn/gui/push_radio.h"

#include "zandrel/controls/parameter_edits.h"
#include "zandrel/controls/surface.h"

namespace halvorn {

using namespace zandrel;

namespace {

// Shifts every pixel by a whole number of depth steps. With a press depth of -40000 and a press
// amount of 0.5 the change is -20000, so 30000 becomes 10000, while 15000 would fall below zero
// and is held at 0 instead of wrapping round to a large depth.
void addDepth(ImageView<ColorL16> depth, float change) {
    const float wholeChange = std::trunc(change);
    if (wholeChange == 0)
        return;
    for (int y = 0; y < depth.height; ++y) {
        for (ColorL16& pixel : depth.rowSpan(y))
            pixel.l = saturatingCast<std::uint16_t>(static_cast<float>(pixel.l) + wholeChange);
    }
}

} // namespace

UIPushRadio::UIPushRadio(UIContext& editorContext, SteppedParameter controlled, BoolParameter* enabledBy)
    : ParameterControl{editorContext, ElementFlags::drawsPbr | ElementFlags::animated, controlled},
      choice{controlled}, enableParameter{enabledBy} {
    listenToIfAny(enableParameter);
}

void UIPushRadio::setButtonRects(std::span<const IntRect> rects) {
    rects = rects.first(std::min<std::size_t>(rects.size(), choice.choiceCount()));
    // Setting the same layout again costs no redraw.
    if (std::ranges::equal(rects, buttons, {}, {}, &Button::rect))
        return;
    buttons.resize(rects.size());
    for (std::size_t i = 0; i < rects.size(); ++i)
        buttons[i].rect = rects[i];
    invalidateAll();
}

void UIPushRadio::addEnablingCondition(SteppedParameter condition, int expected) {
    conditions.add(condition, expected);
    listenTo(condition);
    invalidateAll();
}

// Where rectangles overlap, the one with the lowest index wins.
int UIPushRadio::buttonAt(IntPoint point) const {
    for (int index = 0; index < buttonCount(); ++index) {
        if (buttons[index].rect.contains(point))
            return index;
    }
    return noButton;
}

bool UIPushRadio::isEnabled() const {
    return conditions.isMet() && !isSwitchedOff(enableParameter);
}

MousePressResult UIPushRadio::handleMouseDown(IntPoint point, MouseButton, bool, MouseState state) {
    int index = buttonAt(point);
    if (index == noButton)
        return MousePressResult::notHandled;
    // With two values, a click on the selected one picks the other: 1 becomes 1 - 1 = 0. The test
    // counts values, not buttons, so a single rectangle over a two-valued parameter works as a
    // toggle.
    if (choice.choiceCount() == 2 && index == selectedIndex())
        index = 1 - index;

    if (enableOnClick)
        switchOn(enableParameter);
    // Alt goes to the default whichever button was hit, but the click must still land on one.
    if (state.altDown)
        resetToDefault(parameter);
    else
        setInOneGesture(choice, choice.minimum() + index);
    if (enableOnClick)
        conditions.forceEnablingConditions();
    return MousePressResult::takenStartDrag;
}

void UIPushRadio::updateHoveredButton(IntPoint point) {
    const int index = buttonAt(point);
    if (index != hoveredIndex) {
        // Both the new and the old button need a repaint. Either index may be noButton, which
        // invalidateButton ignores.
        invalidateButton(index);
        invalidateButton(std::exchange(hoveredIndex, index));
    }
}

void UIPushRadio::pointerLeft() {
    ParameterControl::pointerLeft();
    hoveredIndex = noButton;
}

void UIPushRadio::invalidateButton(int index) {
    if (0 <= index && index < buttonCount())
        invalidateArea(intersection(buttons[index].rect, {0, 0, width(), height()}));
}

void UIPushRadio::stepAnimation(double dt, double) {
    const int selected = selectedIndex();
    for (int index = 0; index < buttonCount(); ++index) {
        if (buttons[index].pressAmount.approach(index == selected, animationRate, dt))
            invalidateButton(index);
    }
}

// The selected button never takes the hover glow. An empty result leaves the emissive amount in
// the layer as it is.
std::optional<std::uint8_t> UIPushRadio::emissiveOf(int index) const {
    if (index == selectedIndex()) {
        if (isEnabled())
            return emissiveSelected;
        if (emissiveSelectedDisabled != 0)
            return emissiveSelectedDisabled;
    } else if (index == hoveredIndex && (enableOnClick || isEnabled())) {
        return emissiveHovered;
    }
    return std::nullopt;
}

void UIPushRadio::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    // The press is added to the depth already in the layer, so overlapping buttons press their
    // common pixels twice.
    for (int index = 0; index < buttonCount(); ++index) {
        const Button& button = buttons[index];
        const std::optional<std::uint8_t> emissive = emissiveOf(index);
        for (const IntRect rect : rects) {
            const PbrLayers face = layers.crop(intersection(button.rect, rect));
            addDepth(face.depth, static_cast<float>(pressDepth) * button.pressAmount.value());
            if (emissive)
                fillEmissive(face.diffuse, *emissive);
        }
    }
}

} // namespace halvorn
