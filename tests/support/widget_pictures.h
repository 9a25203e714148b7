/// Pictures to build widgets from.
#pragma once

#include "support/raster_images.h"
#include "zandrel/graphics/owned_image.h"

namespace support {

/// `pixelAt(x, y)` gives the pixels.
template <typename PixelAt>
auto drawnImage(int width, int height, PixelAt pixelAt) {
    zandrel::OwnedImage<decltype(pixelAt(0, 0))> image{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.view().at(x, y) = pixelAt(x, y);
    }
    return image;
}

template <typename Pixel>
Bytes pngFileOf(const zandrel::OwnedImage<Pixel>& image) {
    const auto depth = mosaro::SampleDepth{sizeof(zandrel::ChannelOf<Pixel>) - 1};
    mosaro::RasterImage raster{mosaro::makePixelFormat(zandrel::PixelTraits<Pixel>::channelCount, depth),
                               image.width(), image.height()};
    copyPixels<Pixel>(image.view(), {raster.width(), raster.height(), raster.pitch(), raster.row<Pixel>(0)});
    return pngFileOf(raster);
}

/// A round grey cap with a red pointer at the top, in the layout of five frames and in that of three.
Bytes fiveFrameKnobFile(int side);
Bytes threeFrameKnobFile(int side);

} // namespace support
