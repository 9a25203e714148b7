#include "zandrel/flatwidgets/scaled_picture.h"

#include "zandrel/graphics/blend.h"

namespace zandrel {

void stretchPicture(PictureView picture, ImageView<ColorRgba8> target, ResampleScratch& scratch,
                    ResampleOptions options) {
    if (picture.isEmpty())
        fillPixels(target, {});
    else
        resampleOrCopy(picture, target, ResampleFilter::mixed, scratch, options);
}

void blendPictureInRects(PictureView picture, ImageView<ColorRgba8> layer, DirtyRects rects) {
    for (const IntRect rect : rects)
        blendPicture(picture.crop(rect), layer.crop(rect));
}

void ScaledPicture::fit(IntPoint size, ResampleScratch& scratch) {
    if (size == scaled.size())
        return;
    scaled.resize(size.x, size.y);
    stretchPicture(picture, scaled.view(), scratch, srgbWithAlpha);
}

} // namespace zandrel
