/// A knob drawn from a film strip. Dragging up raises the value. Only the circle inscribed in the element
/// can be grabbed.
#pragma once

#include "zandrel/controls/parameter_kinds.h"
#include "zandrel/flatwidgets/filmstrip_control.h"

namespace zandrel {

class UIFilmstripKnob : public FilmstripControl {
public:
    UIFilmstripKnob(UIContext& editorContext, NumericParameter controlled, PictureView frames,
                    int frameCount);

    /// From (x1, y1) to (x2, y2).
    [[nodiscard]] static float distance(float x1, float x2, float y1, float y2);

    MousePressResult handleMouseDown(IntPoint point, MouseButton button, bool isDoubleClick,
                                     MouseState state) override;
    void handleDrag(IntPoint point, IntPoint delta, MouseState state) override;
    void dragEnded() override;

private:
    float dragPosition = 0; ///< Normalized. Unlike an integer parameter, it keeps movements below a step.
};

} // namespace zandrel
