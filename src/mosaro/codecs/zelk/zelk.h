/// ZELK, the library's own lossless format: a header, then a stream of ops that predict each pixel
/// from its neighbours, compressed as a whole with LZ4 or not at all.
///
/// The header, big-endian: "zelk", width and height (4 bytes each); version, channels, bit depth,
/// colorspace and compression (1 byte each); pixel aspect and dots per inch (floats). A compressed
/// file goes on with the size of its op stream (4 bytes) and one LZ4 block.
#pragma once

#include "mosaro/raster_image.h"
#include "mosaro/stream.h"

#include <string_view>

namespace mosaro {

inline constexpr std::string_view zelkSignature = "zelk";
inline constexpr std::uint8_t zelkVersion = 1;

enum class ZelkCompression : std::uint8_t { none, lz4 };

/// Gives the file's own channels, with 10-bit samples widened to 16 bits.
DecodedPixels decodeZelkStream(std::span<const std::uint8_t> file);

void readZelkImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags);

} // namespace mosaro
