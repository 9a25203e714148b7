#include "zandrel/pbrwidgets/knob.h"

#include "zandrel/controls/inscribed_circle.h"
#include "zandrel/core/numeric.h"

namespace zandrel {
namespace {

constexpr float defaultSensitivity = 0.25f;

/// The top of the knob, as a drawing angle.
constexpr auto topAngle = static_cast<float>(1.5 * std::numbers::pi);

} // namespace

UIKnob::UIKnob(UIContext& editorContext, NumericParameter controlled)
    : DragControl{editorContext, ElementFlags::drawsPbr | ElementFlags::animated, controlled,
                  defaultSensitivity} {
    UIElement::setDragCursor(CursorKind::verticalDrag);
    UIElement::setHoverCursor(CursorKind::pointingHand);
}

float UIKnob::startAngle() const {
    return minAngle + topAngle;
}

float UIKnob::endAngle() const {
    return maxAngle + topAngle;
}

float UIKnob::trailOriginAngle() const {
    return trailBaseAngle + topAngle;
}

float UIKnob::valueAngle() const {
    return mix(startAngle(), endAngle(), static_cast<float>(parameter.normalizedValue()));
}

MousePressResult UIKnob::handleMouseDown(IntPoint point, MouseButton button, bool isDoubleClick,
                                         MouseState state) {
    if (!InscribedCircle{size()}.contains(point))
        return MousePressResult::notHandled;
    const MousePressResult result = DragControl::handleMouseDown(point, button, isDoubleClick, state);
    dragStartValue = static_cast<float>(parameter.normalizedValue());
    dragDistance = 0;
    return result;
}

void UIKnob::handleHover(IntPoint point, IntPoint, MouseState) {
    pointerInside = InscribedCircle{size()}.contains(point);
    invalidateAll();
}

void UIKnob::handleDrag(IntPoint point, IntPoint delta, MouseState state) {
    dragDistance += dragFraction(delta.y, height());
    const double target = state.altDown ? parameter.normalizedDefault()
                                        : dragStartValue - dragDistance * dragFineness(state) * sensitivity();
    const std::optional<double> allowed =
        dragLimits.advance(static_cast<float>(point.y), dragStartValue, target);
    if (!allowed)
        return;
    const double value = adjustDraggedValue(*allowed, state);
    if (value == dragStartValue)
        return;
    parameter.setNormalizedByUser(value);
    dragStartValue = static_cast<float>(value);
    dragDistance = 0;
}

void UIKnob::dragEnded() {
    DragControl::dragEnded();
    resetDragLimits();
}

void UIKnob::pointerLeft() {
    DragControl::pointerLeft();
    pointerInside = false;
}

void UIKnob::stepAnimation(double dt, double) {
    if (hoverAmount.approach(isDragged(), animationRate, dt))
        invalidateAll();
}

void UIKnob::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    if (hasTrail)
        drawTrail(layers, rects);
    drawKnob(layers, rects);
}

} // namespace zandrel
