/// A slider drawn from a film strip. Dragging up, or to the right, raises the value.
#pragma once

#include "zandrel/client/float_parameters.h"
#include "zandrel/flatwidgets/filmstrip_control.h"

namespace zandrel {

class UIFilmstripSlider : public FilmstripControl {
public:
    /// `frameHeight` is the height of one frame in `frames`.
    UIFilmstripSlider(UIContext& editorContext, FloatParameter& controlled, PictureView frames,
                      int frameCount, int frameHeight = Filmstrip::equalFrames)
        : FilmstripControl{editorContext, controlled,    defaultSensitivity, frames,
                           frameCount,    srgbWithAlpha, frameHeight} {}

    Orientation orientation = Orientation::vertical;

    void handleDrag(IntPoint point, IntPoint delta, MouseState state) override {
        if (isDraggingDisabled())
            return;
        if (const auto value = draggedValue(parameter.normalizedValue(), orientation, point, delta, state))
            parameter.setNormalizedByUser(*value);
    }

private:
    static constexpr float defaultSensitivity = 1;
};

} // namespace zandrel
