/// Conversion of rows between pixel formats, by way of rgba8 or rgbaF32. Allocates nothing.
///
/// Colour becomes grey as the red sample between 8-bit formats, and as the plain mean of the three
/// otherwise. Float samples saturate on their way to integers, and NaN becomes 0.
/// Rows must be aligned for their sample type and must not overlap.
#pragma once

#include "mosaro/pixel_format.h"

namespace mosaro {

template <typename Byte>
struct Rows {
    PixelFormat format;
    Byte* first;
    int pitch;
};

/// rgba8 between two 8-bit formats, else rgbaF32.
PixelFormat intermediateFormat(PixelFormat source, PixelFormat target);

/// `scratchRow` holds `width` pixels of the intermediate format. Equal formats are copied without it.
void convertRows(Rows<const std::uint8_t> source, Rows<std::uint8_t> target, int width, int rowCount,
                 std::uint8_t* scratchRow);

/// The intermediate format rgba8 goes with the four 8-bit formats only.
void convertToIntermediate(PixelFormat sourceFormat, const std::uint8_t* source, PixelFormat intermediate,
                           std::uint8_t* target, int pixelCount);
void convertFromIntermediate(PixelFormat intermediate, const std::uint8_t* source, PixelFormat targetFormat,
                             std::uint8_t* target, int pixelCount);

} // namespace mosaro
