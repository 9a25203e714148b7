/// Making, reading and comparing the image library's pictures.
#pragma once

#include "mosaro/raster_image.h"

#include <string_view>
#include <vector>

namespace support {

using Bytes = std::vector<std::uint8_t>;
using Samples = std::vector<double>;

Bytes operator+(Bytes head, const Bytes& tail);

/// From binary digits, with spaces to taste; the last byte is filled with zeros.
Bytes bits(std::string_view digits);

/// Waves that differ by channel, with a flat patch, a hard-edged checker and noise of up to
/// `noise` 8-bit levels either way. Integer formats only.
mosaro::RasterImage makeTestPicture(mosaro::PixelFormat format, int width, int height, int noise = 3);

/// Every sample of layer 0, row by row from the top; none for an image with an error.
Samples samplesOf(const mosaro::RasterImage& image);

/// An image of one row.
mosaro::RasterImage imageOf(mosaro::PixelFormat format, const Samples& samples);

mosaro::RasterImage decoded(std::span<const std::uint8_t> file, mosaro::DecodeFlags flags = {});

/// Empty when the writer refuses.
Bytes pngFileOf(const mosaro::RasterImage& image);

/// Infinite for images of different sizes.
double largestDifference(const mosaro::RasterImage& a, const mosaro::RasterImage& b);

/// Of two 8-bit images of one size, in dB.
double peakSignalToNoise(const mosaro::RasterImage& a, const mosaro::RasterImage& b);

} // namespace support
