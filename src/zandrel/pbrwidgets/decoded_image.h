/// Turns the pictures that are built into the plug-in into images to draw with. They are trusted, so one
/// that cannot be decoded is fatal. Any number of threads may decode at once.
#pragma once

#include "mosaro/raster_image.h"
#include "zandrel/graphics/owned_image.h"

namespace zandrel {

/// The bytes of a JPEG, PNG, QOI or ZELK file.
using PictureFile = std::span<const std::uint8_t>;

/// The factor that takes full scale at 8 bits to full scale at 16.
inline constexpr int eightToSixteenBits = 257;

[[nodiscard]] OwnedImage<ColorRgba8> decodeRgba8(PictureFile file);

/// The emissive picture's grey becomes the alpha. Pictures of different sizes are fatal.
[[nodiscard]] OwnedImage<ColorRgba8> decodeDiffuseWithEmissive(PictureFile baseColor, PictureFile emissive);
[[nodiscard]] OwnedImage<ColorRgba8> decodeDiffuseZeroEmissive(PictureFile baseColor, std::uint8_t alpha = 0);

/// The three channels of an 8-bit colour picture are averaged at 16 bits, which triples its levels.
[[nodiscard]] OwnedImage<ColorL16> decodeDepthMap(PictureFile file);

/// Takes over the pixels of an image whose format is `Pixel`, without copying them.
template <typename Pixel>
[[nodiscard]] OwnedImage<Pixel> takePixels(mosaro::RasterImage image) {
    const ImageView<Pixel> pixels{image.width(), image.height(), image.pitch(), image.row<Pixel>(0)};
    return {HeapBlock{reinterpret_cast<std::byte*>(image.takeStorage().allocation.release())}, pixels};
}

} // namespace zandrel
