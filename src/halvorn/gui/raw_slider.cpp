/*
 * A press either grabs the handle or makes it jump, and the drag that follows changes the value
 * from where it then stands. Clicking and drawing share the same mapping between values and
 * pixels, and the same test for a jump, so the ghost handle appears just where a click would move
 * the real one. That test reads the last pointer position, which has to be up to date before it
 * runs.
 */
#include "halvorn/gui/raw_slider.h"

#include "zandrel/canvas/shapes.h"
#include "zandrel/gui/context.h"

namespace halvorn {

using namespace zandrel;

namespace {

constexpr float defaultSensitivity = 1;

} // namespace

UIRawSlider::UIRawSlider(UIContext& editorContext, FloatParameter& controlled, BoolParameter* enabledBy)
    : PointerFollowing{editorContext, ElementFlags::drawsRaw | ElementFlags::animated, controlled,
                       defaultSensitivity},
      enableParameter{enabledBy} {
    listenToIfAny(enableParameter);
}

Orientation UIRawSlider::orientation() const {
    return vertical ? Orientation::vertical : Orientation::horizontal;
}

// The inset is half the active handle's size along the rail, which keeps the handle inside at both
// ends. A disc of 0.3 on a vertical slider 20 wide and 200 high gives 6, so value 0 lies at y =
// 194 and value 1 at y = 6.
Travel UIRawSlider::travel() const {
    const float aspect = handleShape == HandleShape::rectangle ? rectAspect : 1;
    return {orientation(), static_cast<float>(vertical ? height() : width()),
            handleSizeActive * crossSize() * aspect};
}

FloatPoint UIRawSlider::pointOf(float value) const {
    const float along = travel().positionOf(value);
    const float across = 0.5f * crossSize();
    return vertical ? FloatPoint{across, along} : FloatPoint{along, across};
}

// Measures along the rail only, from the point of the travel nearest to the pointer, so a pointer
// beyond an end counts as being at that end. With a grab radius of 0.6 and a width of 20, the
// handle is grabbed less than 12 pixels away.
std::optional<float> UIRawSlider::jumpTarget(float value) const {
    const float distance = std::abs(travel().positionNearest(lastPointer) - travel().positionOf(value));
    return distance < grabRadius * crossSize() ? std::nullopt : travel().valueAt(lastPointer);
}

MousePressResult UIRawSlider::handleMouseDown(IntPoint point, MouseButton, bool isDoubleClick,
                                              MouseState state) {
    // Another button's drag would otherwise end after this press, and close the gesture that it opens.
    context().endDrag();
    // jumpTarget below reads lastPointer, not the point passed in here.
    lastPointer = point;
    switchOn(enableParameter);
    // Opened before the value changes, so that the jump or reset belongs to the same gesture as
    // the drag.
    openEditGesture();
    if (asksForDefault(isDoubleClick, state))
        parameter.resetByUser();
    else if (const std::optional<float> target = jumpTarget(shownValue()))
        parameter.setNormalizedByUser(*target);
    return MousePressResult::takenStartDrag;
}

void UIRawSlider::handleDrag(IntPoint point, IntPoint delta, MouseState state) {
    lastPointer = point;
    // An empty result leaves the parameter alone.
    if (const auto value = draggedValue(parameter.normalizedValue(), orientation(), point, delta, state))
        parameter.setNormalizedByUser(*value);
}

void UIRawSlider::stepAnimation(double dt, double) {
    // A drag keeps the handle at its active size even when the pointer leaves the element.
    if (hoverAmount.approach(isHovered() || isDragged(), animationRate, dt))
        invalidateAll();
}

// The order sets the precedence: a disabled slider shows its disabled colour even while hovered or
// dragged.
ColorRgba8 UIRawSlider::stateColor() const {
    if (isSwitchedOff(enableParameter))
        return handleColorDisabled;
    if (isDragged())
        return handleColorDragged;
    return isHovered() ? handleColorHovered : handleColor;
}

void UIRawSlider::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const float value = shownValue();
    const ColorRgba8 color = stateColor();
    const std::optional<float> ghost = jumpTarget(value);
    // With sizes of 0.3 and 0.5 and a hover amount of 0.5, the handle is drawn at 0.4.
    const float handleSize = handleSizeIdle + (handleSizeActive - handleSizeIdle) * hoverAmount.value();
    for (const IntRect rect : rects) {
        canvas.begin(layer, rect);
        // Later shapes cover earlier ones: the handle hides the ghost and the trail's end, and the
        // centre line lies on the handle.
        drawBand(0, 1, trackColor);
        drawBand(trailBase, value, color);
        if (ghost && isHovered() && !isDragged())
            drawHandle(*ghost, handleSizeIdle, ghostColor);
        drawHandle(value, handleSize, color);
        if (handleShape == HandleShape::rectangle)
            drawRectangle(value, handleSize, centerLineRatio,
                          isDragged() ? centerLineColorDragged : centerLineColor);
    }
}

void UIRawSlider::drawBand(float fromValue, float toValue, ColorRgba8 color) {
    const FloatPoint from = pointOf(fromValue);
    const FloatPoint to = pointOf(toValue);
    const float thickness = railThickness * crossSize();
    canvas.useColor(color);
    if (vertical)
        fillVerticalBar(canvas, from.x, from.y, to.y, thickness);
    else
        fillHorizontalBar(canvas, from.x, to.x, from.y, thickness);
}

void UIRawSlider::drawHandle(float value, float relativeSize, ColorRgba8 color) {
    if (handleShape == HandleShape::rectangle) {
        drawRectangle(value, relativeSize, 1, color);
    } else {
        const auto [x, y] = pointOf(value);
        canvas.useColor(color);
        canvas.fillCircle(x, y, relativeSize * crossSize());
    }
}

// The aspect stretches the side along the rail, while heightRatio shrinks the height on screen in
// both orientations, which keeps the centre line level. On a vertical slider 20 wide, a relative
// size of 0.3 and an aspect of 1.7 give half sides of 6 and 10.2.
void UIRawSlider::drawRectangle(float value, float relativeSize, float heightRatio, ColorRgba8 color) {
    const auto [x, y] = pointOf(value);
    const FloatPoint half =
        (vertical ? FloatPoint{1, rectAspect} : FloatPoint{rectAspect, 1}) * (relativeSize * crossSize());
    canvas.useColor(color);
    fillHorizontalBar(canvas, x - half.x, x + half.x, y, 2 * half.y * heightRatio);
}

} // namespace halvorn
