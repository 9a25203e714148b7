/// A listening `Widget` that depends on the values of other parameters. A subclass gives it its disabled
/// look, by asking `conditionsMet`.
#pragma once

#include "zandrel/controls/enabling_condition.h"
#include "zandrel/gui/element.h"

namespace zandrel {

template <typename Widget>
class Conditional : public Widget {
public:
    using Widget::Widget;

    /// At most two.
    void addEnablingCondition(SteppedParameter condition, int expected) {
        conditions.add(condition, expected);
        this->listenTo(condition);
        this->invalidateAll();
    }

    /// From now on the mouse passes through the widget while its conditions are not met.
    void setInputDisabledWhenUnmet() { inputDisabledWhenUnmet = true; }

    /// False until the widget has been given its first condition.
    [[nodiscard]] bool conditionsMet() const { return !conditions.isEmpty() && conditions.isMet(); }

    bool hitTest(IntPoint point) const override {
        return (!inputDisabledWhenUnmet || conditionsMet()) && Widget::hitTest(point);
    }

    MousePressResult handleMouseDown(IntPoint point, MouseButton button, bool isDoubleClick,
                                     MouseState state) override {
        const MousePressResult result = Widget::handleMouseDown(point, button, isDoubleClick, state);
        if (result == MousePressResult::takenStartDrag && linkConditions)
            conditions.forceEnablingConditions();
        return result;
    }

    bool linkConditions = false; ///< A click that the widget takes also makes its conditions true.

private:
    EnablingCondition conditions;
    bool inputDisabledWhenUnmet = false;
};

} // namespace zandrel
