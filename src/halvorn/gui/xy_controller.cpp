/*
 * One press edits two parameters at once: it decides which axis is locked, opens a gesture on both
 * and sets the axes that are free. Drags go through the same setter and keep the lock chosen at
 * the press, until the end of the drag closes both gestures. Values become pixels, and pixels
 * values, through one travel for each axis, which the drawing also uses for the point and for the
 * preview under the pointer.
 */
#include "halvorn/gui/xy_controller.h"

#include "zandrel/controls/parameter_edits.h"
#include "zandrel/graphics/draw.h"
#include "zandrel/gui/context.h"

namespace halvorn {

using namespace zandrel;

namespace {

// The vertical factor is negative because y grows downwards while the value rises upwards.
constexpr FloatPoint fineSensitivity{0.2f, -0.1f};
constexpr float glowRadiusFactor = 5;
constexpr float glowStrength = 0.2f;
constexpr float previewStrength = 0.5f;
constexpr ColorRgba8 veilColor{255, 255, 255, 255};
constexpr float enabledVeilAlpha = 0.005f;
constexpr float invitingVeilAlpha = 0.02f;

// A movement of 10 pixels over a length of 200 at a sensitivity of 0.2 adds 0.01. The length
// divides, so it must not be zero.
float nudged(const Parameter& parameter, int movement, float sensitivity, int length) {
    const double change = static_cast<double>(static_cast<float>(movement) * sensitivity) / length;
    return std::clamp(static_cast<float>(parameter.normalizedValue() + change), 0.0f, 1.0f);
}

float positionOn(Travel travel, const Parameter& parameter) {
    return travel.positionOf(std::clamp(static_cast<float>(parameter.normalizedValue()), 0.0f, 1.0f));
}

} // namespace

UIXYController::UIXYController(UIContext& editorContext, FloatParameter& horizontal, FloatParameter& vertical,
                               BoolParameter* enabledBy)
    : PointerFollowing{editorContext, ElementFlags::drawsRaw, horizontal}, parameterX{horizontal},
      parameterY{vertical}, enableParameter{enabledBy} {
    listenTo(parameterY);
    listenToIfAny(enableParameter);
}

// The rectangle is one pixel larger than the element each way, so a pointer at x = width() still
// counts as inside.
bool UIXYController::isInPad(IntPoint point) const {
    return IntRect{0, 0, width() + 1, height() + 1}.contains(point);
}

// The travel ends on the last pixel, hence the - 1. A width of 201 and a margin of 10 give 10 to
// 190, and x = 100 means 0.5.
Travel UIXYController::travelX() const {
    return {Orientation::horizontal, static_cast<float>(width() - 1), margin};
}

Travel UIXYController::travelY() const {
    return {Orientation::vertical, static_cast<float>(height() - 1), margin};
}

// An axis keeps its value when it is locked or when its argument is empty, as it is when the
// travel has no room. Callers must have opened the gestures first.
void UIXYController::setUnlockedAxes(std::optional<double> x, std::optional<double> y) {
    if (y && !lockY)
        parameterY.setNormalizedByUser(*y);
    if (x && !lockX)
        parameterX.setNormalizedByUser(*x);
}

MousePressResult UIXYController::handleMouseDown(IntPoint point, MouseButton button, bool, MouseState state) {
    // Another button's drag would otherwise end after this press, and close the gestures that it opens.
    context().endDrag();
    switchOn(enableParameter);

    // A right press with Ctrl locks y and without it locks x, never both. Every press sets both
    // flags anew, so no lock survives into the next drag, and Ctrl has no effect once the drag is
    // under way.
    const bool locksAnAxis = axisLockEnabled && button == MouseButton::right;
    lockX = locksAnAxis && !state.ctrlDown;
    lockY = locksAnAxis && state.ctrlDown;

    // The locked axis gets a gesture too, though its value stays put.
    gestureX.emplace(parameterX);
    gestureY.emplace(parameterY);
    if (state.altDown)
        setUnlockedAxes(parameterX.normalizedDefault(), parameterY.normalizedDefault());
    else
        setUnlockedAxes(travelX().valueAt(point), travelY().valueAt(point));
    return MousePressResult::takenStartDrag;
}

void UIXYController::handleDrag(IntPoint point, IntPoint delta, MouseState state) {
    lastPointer = point;
    // While Alt is held the drag changes nothing; otherwise the first movement would overwrite the
    // defaults set by the press.
    if (state.altDown)
        return;
    // Without Shift the point sits under the pointer. With Shift it moves from its current value,
    // so releasing Shift during a drag makes it jump back to the pointer.
    if (!state.shiftDown) {
        // An empty element would make nudged divide by zero.
        setUnlockedAxes(travelX().valueAt(point), travelY().valueAt(point));
    } else if (!position().isEmpty()) {
        setUnlockedAxes(nudged(parameterX, delta.x, fineSensitivity.x, width()),
                        nudged(parameterY, delta.y, fineSensitivity.y, height()));
    }
}

void UIXYController::dragEnded() {
    gestureX.reset();
    gestureY.reset();
    // The preview and the guide both depend on whether a drag is running.
    invalidateAll();
}

void UIXYController::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const bool enabled = !isSwitchedOff(enableParameter);
    const FloatPoint point{positionOn(travelX(), parameterX), positionOn(travelY(), parameterY)};
    const FloatPoint preview{travelX().positionNearest(lastPointer), travelY().positionNearest(lastPointer)};
    for (const IntRect rect : rects) {
        const ImageView<ColorRgba8> view = layer.crop(rect);
        const FloatPoint origin = toFloat(rect.origin());
        if (axisLockEnabled && isDragged())
            drawGuide(layer, rect, point);
        drawPoint(view, point - origin, pointAlpha, enabled && drawGlow);
        // The preview takes half the point's alpha, and its glow shows even while the pad is
        // disabled.
        if (isHovered() && !isDragged() && isInPad(lastPointer))
            drawPoint(view, preview - origin, previewStrength * pointAlpha, drawGlow);
        // The veil goes over everything else. It is stronger on a disabled pad under the pointer,
        // 0.02 against 0.005, and absent on a disabled pad without it.
        if (enabled || isHovered()) {
            const auto [w, h] = toFloat(rect.size());
            fillRectSmooth(view, 0, 0, w, h, veilColor, enabled ? enabledVeilAlpha : invitingVeilAlpha);
        }
    }
}

// A locked x draws an upright bar through the point, the line along which it can still move, and a
// locked y a level one. Thickness and inset are fractions of the height for both bars, so they
// match on a pad that is not square.
void UIXYController::drawGuide(ImageView<ColorRgba8> layer, IntRect rect, FloatPoint point) const {
    const auto fillBar = [&](float x1, float y1, float x2, float y2) {
        const auto [left, top] = toFloat(rect.origin());
        fillRectSmooth(layer.crop(rect), x1 - left, y1 - top, x2 - left, y2 - top, guideColor, guideAlpha);
    };
    const auto [w, h] = toFloat(size());
    const float halfThickness = guideThickness * h * 0.5f;
    const float inset = guideInset * h;
    if (lockX)
        fillBar(point.x - halfThickness, inset, point.x + halfThickness, h - inset);
    if (lockY)
        fillBar(inset, point.y - halfThickness, w - inset, point.y + halfThickness);
}

void UIXYController::drawPoint(ImageView<ColorRgba8> view, FloatPoint center, float alpha, bool glows) const {
    // The glow is painted first so that the disc stays clear on top. It reaches five point radii
    // at a fifth of the disc's alpha.
    if (glows)
        fillRimmedDisc(view, center.x, center.y, 0, glowRadiusFactor * pointRadius, pointColor,
                       glowStrength * alpha);
    fillRimmedDisc(view, center.x, center.y, pointRadius, pointRadius + 1, pointColor, alpha);
}

} // namespace halvorn
