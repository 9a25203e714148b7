/// A `DragControl` that is a knob. Only the circle inscribed in the element can be grabbed, and each drag
/// starts afresh from the parameter's value.
#pragma once

#include "zandrel/controls/drag_control.h"
#include "zandrel/controls/inscribed_circle.h"

namespace zandrel {

template <typename Control = DragControl<>>
class Rotary : public Control {
public:
    using Control::Control;

    MousePressResult handleMouseDown(IntPoint point, MouseButton button, bool isDoubleClick,
                                     MouseState state) override {
        if (!circle().contains(point))
            return MousePressResult::notHandled;
        const MousePressResult result = Control::handleMouseDown(point, button, isDoubleClick, state);
        dragPosition = this->shownValue();
        return result;
    }

    void dragEnded() override {
        Control::dragEnded();
        this->resetDragLimits();
    }

protected:
    static constexpr float defaultSensitivity = 0.25f;

    [[nodiscard]] InscribedCircle circle() const { return InscribedCircle{this->size()}; }

    void dragTo(double normalized) {
        this->parameter.setNormalizedByUser(normalized);
        dragPosition = static_cast<float>(normalized);
    }

    float dragPosition = 0; ///< Normalized. Unlike an integer parameter, it keeps movements below a step.
};

} // namespace zandrel
