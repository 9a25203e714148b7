/// A picture stretched over the element, on the raw layer. The mouse passes through it.
#pragma once

#include "zandrel/flatwidgets/scaled_picture.h"

namespace halvorn {

class UIRawLayer : public zandrel::UIElement {
public:
    UIRawLayer(zandrel::UIContext& editorContext, zandrel::PictureView picture)
        : UIElement{editorContext, zandrel::ElementFlags::drawsRaw}, scaledPicture{picture} {}

    bool hitTest(zandrel::IntPoint) const override { return false; }

    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override {
        zandrel::ResampleScratch scratch; // Stays empty unless the size has changed.
        scaledPicture.fit(size(), scratch);
        zandrel::blendPictureInRects(scaledPicture.view(), layer, rects);
    }

private:
    zandrel::ScaledPicture scaledPicture;
};

} // namespace halvorn
