#include "zandrel/flatwidgets/filmstrip_knob.h"

#include "zandrel/controls/inscribed_circle.h"

#include <cmath>

namespace zandrel {
namespace {

constexpr float defaultSensitivity = 0.25f;

} // namespace

UIFilmstripKnob::UIFilmstripKnob(UIContext& editorContext, NumericParameter controlled, PictureView frames,
                                 int frameCount)
    : FilmstripControl{editorContext, controlled, defaultSensitivity,
                       frames,        frameCount, {.alpha = ResampleAlpha::none}} {}

float UIFilmstripKnob::distance(float x1, float x2, float y1, float y2) {
    return std::sqrt(squaredLength(FloatPoint{x2 - x1, y2 - y1}));
}

MousePressResult UIFilmstripKnob::handleMouseDown(IntPoint point, MouseButton button, bool isDoubleClick,
                                                  MouseState state) {
    if (!InscribedCircle{size()}.contains(point))
        return MousePressResult::notHandled;
    const MousePressResult result = FilmstripControl::handleMouseDown(point, button, isDoubleClick, state);
    dragPosition = static_cast<float>(parameter.normalizedValue());
    return result;
}

void UIFilmstripKnob::handleDrag(IntPoint point, IntPoint delta, MouseState state) {
    if (isDraggingDisabled())
        return;
    if (const auto value = draggedValue(dragPosition, Orientation::vertical, point, delta, state)) {
        parameter.setNormalizedByUser(*value);
        dragPosition = static_cast<float>(*value);
    }
}

void UIFilmstripKnob::dragEnded() {
    FilmstripControl::dragEnded();
    resetDragLimits();
}

} // namespace zandrel
