/// What QOI and ZELK, which are decoded from one block of bytes, have in common.
#pragma once

#include "mosaro/raster_image.h"
#include "mosaro/stream.h"

namespace mosaro {

using WholeFileDecoder = DecodedPixels (*)(std::span<const std::uint8_t> file, DecodeFlags flags);

/// Reads the stream into memory from its start, and fills the image with what `decode` makes of it.
void readWholeFile(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags, WholeFileDecoder decode);

constexpr bool isAcceptableSize(std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t pixelLimit = 400'000'000;
    return width != 0 && height != 0 && height < pixelLimit / width;
}

} // namespace mosaro
