/// An on/off switch that shows one of two pictures.
#pragma once

#include "zandrel/controls/toggle_control.h"
#include "zandrel/flatwidgets/scaled_picture.h"
#include "zandrel/gui/context.h"

namespace zandrel {

class UIImageSwitch : public ToggleControl {
public:
    UIImageSwitch(UIContext& editorContext, BoolParameter& controlled, PictureView onPicture,
                  PictureView offPicture)
        : ToggleControl{editorContext, ElementFlags::drawsRaw, controlled}, scaledOn{onPicture},
          scaledOff{offPicture} {}

    void updateLayout() override {
        scaledOn.fit(size(), context().sharedResampler());
        scaledOff.fit(size(), context().sharedResampler());
    }

    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override {
        blendPictureInRects((isOn() ? scaledOn : scaledOff).view(), layer, rects);
    }

private:
    ScaledPicture scaledOn;
    ScaledPicture scaledOff;
};

} // namespace zandrel
