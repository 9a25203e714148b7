/// The reader of the published QOI format.
#pragma once

#include "mosaro/raster_image.h"
#include "mosaro/stream.h"

#include <string_view>

namespace mosaro {

inline constexpr std::string_view qoiSignature = "qoif";

/// Gives rgb8 or rgba8: 3 or 4 channels as requested, the file's count for any other request.
/// Where the ops end early, the last pixel fills the rest.
DecodedPixels decodeQoi(std::span<const std::uint8_t> file, int requestedChannels);

void readQoiImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags);

} // namespace mosaro
