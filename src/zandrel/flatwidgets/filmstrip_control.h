/// A dragged control that shows its value as a frame of a film strip. A subclass supplies `handleDrag`.
#pragma once

#include "zandrel/controls/drag_control.h"
#include "zandrel/flatwidgets/filmstrip.h"

namespace zandrel {

class FilmstripControl : public DragControl<> {
public:
    /// For good. A double click or an Alt-click still resets the value.
    void disableDragging() { dragDisabled = true; }

    void updateLayout() override { filmstrip.setFrameSize(size()); }

    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override {
        blendPictureInRects(filmstrip.selectFrame(shownValue()), layer, rects);
    }

protected:
    FilmstripControl(UIContext& editorContext, Parameter& controlled, float initialSensitivity,
                     PictureView frames, int frameCount, ResampleOptions resampling,
                     int frameHeight = Filmstrip::equalFrames)
        : DragControl{editorContext, ElementFlags::drawsRaw, controlled, initialSensitivity},
          filmstrip{frames, frameCount, resampling, frameHeight} {}

    [[nodiscard]] bool isDraggingDisabled() const { return dragDisabled; }

private:
    Filmstrip filmstrip;
    bool dragDisabled = false;
};

} // namespace zandrel
