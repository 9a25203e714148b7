/// Ready-made pictures that widgets stretch to their size and lay over the raw layer by their alpha.
#pragma once

#include "zandrel/graphics/owned_image.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/gui/element.h"

namespace zandrel {

/// Borrowed: its pixels outlive whatever it is handed to.
using PictureView = ImageView<const ColorRgba8>;

/// Fills all of `target`; with nothing to fill it from, it becomes transparent.
void stretchPicture(PictureView picture, ImageView<ColorRgba8> target, ResampleScratch& scratch,
                    ResampleOptions options);

/// The picture covers the element that `layer` and `rects` were handed to.
void blendPictureInRects(PictureView picture, ImageView<ColorRgba8> layer, DirtyRects rects);

/// A copy of a picture, at the size that was last asked for.
class ScaledPicture {
public:
    explicit ScaledPicture(PictureView original = {}) : picture{original} {}

    /// Allocates and resamples only when the size changes.
    void fit(IntPoint size, ResampleScratch& scratch);

    [[nodiscard]] PictureView view() const { return scaled.view(); }

private:
    PictureView picture;
    OwnedImage<ColorRgba8> scaled;
};

} // namespace zandrel
