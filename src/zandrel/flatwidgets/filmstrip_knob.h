/// A knob drawn from a film strip. Dragging up raises the value.
#pragma once

#include "zandrel/controls/parameter_kinds.h"
#include "zandrel/controls/rotary.h"
#include "zandrel/flatwidgets/filmstrip_control.h"

#include <cmath>

namespace zandrel {

class UIFilmstripKnob : public Rotary<FilmstripControl> {
public:
    UIFilmstripKnob(UIContext& editorContext, NumericParameter controlled, PictureView frames, int frameCount)
        : Rotary{editorContext, controlled, defaultSensitivity, frames, frameCount, channelsAlike} {}

    /// From (x1, y1) to (x2, y2).
    [[nodiscard]] static float distance(float x1, float x2, float y1, float y2) {
        return std::sqrt(squaredLength(FloatPoint{x2 - x1, y2 - y1}));
    }

    void handleDrag(IntPoint point, IntPoint delta, MouseState state) override {
        if (isDraggingDisabled())
            return;
        if (const auto value = draggedValue(dragPosition, Orientation::vertical, point, delta, state))
            dragTo(*value);
    }

private:
    static constexpr ResampleOptions channelsAlike{.alpha = ResampleAlpha::none};
};

} // namespace zandrel
