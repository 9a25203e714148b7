/// The pictures of an editor's background: as files, and as the three maps that are made from them.
#pragma once

#include "zandrel/core/thread_pool.h"
#include "zandrel/pbrwidgets/decoded_image.h"

namespace zandrel {

struct BackgroundPictures {
    PictureFile baseColor;
    PictureFile emissive; ///< Of the base colour's size, or empty for a background that does not glow.
    PictureFile material;
    PictureFile depth;
    PictureFile skybox;
};

struct BackgroundImages {
    OwnedImage<ColorRgba8> diffuse;
    OwnedImage<ColorRgba8> material;
    OwnedImage<ColorL16> depth;
};

/// Each image at its picture's own size: all three at once on `pool`, or in turn when it is null.
[[nodiscard]] BackgroundImages loadBackgroundImages(const BackgroundPictures& pictures, ThreadPool* pool);

/// Makes `scaled` the three `sources` at `size`, all at once on `pool`.
void resizeBackgroundImages(const BackgroundImages& sources, IntPoint size, BackgroundImages& scaled,
                            ThreadPool& pool);

} // namespace zandrel
