/// libjpeg-turbo and libpng, as independent writers and readers. Native builds only.
/// Both end the process when they fail.
#pragma once

#include "support/raster_images.h"

namespace support::peer {

struct JpegOptions {
    int lumaAcross = 1;
    int lumaDown = 1;
    bool progressive = false;
    int restartInterval = 0;
    int quality = 90;
};

/// Of a grey8 or rgb8 image.
Bytes writeJpeg(const mosaro::RasterImage& image, const JpegOptions& options);

/// As grey8, rgb8 or rgba8, from a file with or without colour to match.
mosaro::DecodedPixels readJpeg(const Bytes& file, mosaro::PixelFormat format);

struct PngKind {
    int colourType;
    int bitDepth;
    bool interlaced = false;
    bool transparent = false; ///< With a tRNS chunk.
};

/// A file of random samples.
Bytes writePng(const PngKind& kind, int width, int height);

/// Palettes, transparency and depths below 8 bits are expanded.
mosaro::RasterImage readPng(const Bytes& file);

} // namespace support::peer
