/// Rows of YCbCr samples to RGBA, and RGBA to luminance.
#pragma once

#include <cstdint>

namespace mosaro::jpeg {

/// Colour is converted in groups of so many pixels; every row must have room for its last group.
inline constexpr int colourGroup = 16;

struct SampleRow {
    const std::uint8_t* luma;
    const std::uint8_t* blue;
    const std::uint8_t* red;
    bool hasHalfWidthChroma; ///< Each chroma sample serves two neighbouring pixels.
};

void convertToRgba(const SampleRow& samples, std::uint8_t* rgba, int width);

void convertToLuminance(const std::uint8_t* rgba, std::uint8_t* grey, int width);

} // namespace mosaro::jpeg
