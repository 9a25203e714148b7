/// What a decoder hands to the image: top-down rows without gaps, and what the file says of them.
#pragma once

#include "mosaro/heap_block.h"
#include "mosaro/pixel_format.h"

#include <cmath>

namespace mosaro {

struct Resolution {
    static constexpr float unknown = -1;
    static constexpr float inchesPerMetre = 39.37008f;

    float pixelAspect = unknown; ///< Horizontal density over vertical density.
    float dotsPerInch = unknown; ///< Vertical density.

    /// For quotients of a file's figures: dividing by zero tells nothing about the picture.
    static float finiteOrUnknown(float value) { return std::isfinite(value) ? value : unknown; }
};

struct DecodedPixels {
    HeapBlock block; ///< Empty when decoding failed.
    PixelFormat format = PixelFormat::none;
    int width = 0;
    int height = 0;
    Resolution resolution{};
};

} // namespace mosaro
