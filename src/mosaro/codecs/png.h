/// PNG files, read through stb_image and written through stb_image_write.
#pragma once

#include "mosaro/raster_image.h"
#include "mosaro/stream.h"

#include <string_view>

namespace mosaro {

inline constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

/// Reads every kind of PNG. A file of 16-bit samples keeps them unless `want8Bit` is set.
void readPngImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags);

/// Writes layer 0 of an image of 8-bit or 16-bit samples, and answers whether every byte was written.
/// Refuses float formats, an empty image and any `options` but 0.
bool writePngImage(const RasterImage& image, StreamCallbacks& stream, int options = 0);

} // namespace mosaro
