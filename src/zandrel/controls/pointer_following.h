/// A `Widget` whose look depends on where in it the pointer is, and which every hover therefore redraws.
#pragma once

#include "zandrel/gui/element.h"

namespace zandrel {

template <std::derived_from<UIElement> Widget>
class PointerFollowing : public Widget {
public:
    using Widget::Widget;

    void handleHover(IntPoint point, IntPoint, MouseState) override {
        lastPointer = point;
        this->invalidateAll();
    }

protected:
    IntPoint lastPointer; ///< It outlasts the hovering, so ask `isHovered` too.
};

} // namespace zandrel
