/// The filters that reduce one level of a mipmap to the next.
#pragma once

#include "zandrel/graphics/image_view.h"

namespace zandrel {

enum class MipmapQuality {
    box,   ///< The mean of 2 x 2 pixels.
    cubic, ///< 4 x 4 pixels weighted 1, 3, 3, 1 each way.
    /// `ColorRgba8` only: the mean of 2 x 2 squared colours, each times its alpha. With the emissive amount
    /// in alpha, that is the light the pixels give off.
    alphaWeighted,
};

/// Computes `area` of `target`, an image half the size of `source`. There are filters for `ColorRgba8` and
/// `ColorL16`; asking for one that does not exist is fatal.
template <typename Pixel>
void halveImage(MipmapQuality quality, SourceView<Pixel> source, ImageView<Pixel> target, IntRect area);

} // namespace zandrel
