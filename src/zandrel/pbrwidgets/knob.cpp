/*
 * Turns mouse movement into parameter values, and the shown value into an angle for drawing. A
 * drag adds up its distance from the last accepted position, and passes a value on only when the
 * limits allow it and it differs from that position. Hovering and dragging also keep the state
 * that the drawing code reads.
 */
#include "zandrel/pbrwidgets/knob.h"

#include "zandrel/core/numeric.h"

namespace zandrel {
namespace {

/// The top of the knob, as a drawing angle.
constexpr auto topAngle = static_cast<float>(1.5 * std::numbers::pi);

} // namespace

UIKnob::UIKnob(UIContext& editorContext, NumericParameter controlled)
    : Rotary{editorContext, ElementFlags::drawsPbr | ElementFlags::animated, controlled, defaultSensitivity} {
    UIElement::setDragCursor(CursorKind::verticalDrag);
    UIElement::setHoverCursor(CursorKind::pointingHand);
}

float UIKnob::startAngle() const {
    // The default range becomes 0.75 pi to 2.25 pi. The end is not wrapped to a full turn, so
    // mixing the two ends sweeps over the top: a value of 0.5 gives 1.5 pi.
    return minAngle + topAngle;
}

float UIKnob::endAngle() const {
    return maxAngle + topAngle;
}

float UIKnob::trailOriginAngle() const {
    return trailBaseAngle + topAngle;
}

float UIKnob::valueAngle() const {
    return mix(startAngle(), endAngle(), shownValue());
}

void UIKnob::handleHover(IntPoint point, IntPoint, MouseState) {
    // Tests the circle, so the corners of the element do not count as hovered.
    pointerInside = circle().contains(point);
    invalidateAll();
}

void UIKnob::dragStarted() {
    Rotary::dragStarted();
    dragDistance = 0;
}

void UIKnob::handleDrag(IntPoint point, IntPoint delta, MouseState state) {
    dragDistance += dragFraction(delta.y, height());
    // y grows downwards, hence the minus: moving up gives a negative distance and a higher value.
    const double target = state.altDown ? parameter.normalizedDefault()
                                        : dragPosition - dragDistance * dragFineness(state) * sensitivity();
    const std::optional<double> allowed =
        dragLimits.advance(static_cast<float>(point.y), dragPosition, target);
    if (!allowed)
        return;
    const double value = adjustDraggedValue(*allowed, state);
    // The distance is kept here, so small movements that a snapping override cancels still add up
    // until they reach the next step.
    if (value == dragPosition)
        return;
    dragTo(value);
    // The new position already includes this distance, which would otherwise count twice.
    dragDistance = 0;
}

void UIKnob::pointerLeft() {
    Rotary::pointerLeft();
    pointerInside = false;
}

void UIKnob::stepAnimation(double dt, double) {
    if (hoverAmount.approach(isDragged(), animationRate, dt))
        invalidateAll();
}

void UIKnob::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    // The trail comes first, so the body covers it where they overlap.
    if (hasTrail)
        drawTrail(layers, rects);
    drawKnob(layers, rects);
}

} // namespace zandrel
