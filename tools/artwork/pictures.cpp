/*
 * Turns a painted surface into encoded picture files held in memory. A layer function converts one
 * surface pixel to an RGBA colour, sideBySide applies one or more such functions to fill a single
 * image, and a JPEG, PNG or Zelk encoder turns that image into bytes. The public functions differ
 * in the layers and the encoder they choose. A JPEG or PNG encoding that fails is thrown as a
 * runtime_error.
 */
#include "artwork/pictures.h"

#include "mosaro/codecs/png.h"
#include "zandrel/graphics/color.h"
#include "zelk/zelk_encoder.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace artwork {
namespace {

using mosaro::RasterImage;
using zandrel::ColorRgba8;
using Pixel = Surface::Pixel;
using Layer = ColorRgba8 (*)(const Pixel&);

/// Above 90 the encoder keeps the colour at full resolution, which the lettering needs.
constexpr int jpegQuality = 95;

// Clamping has to come before the cast, which would wrap values outside a byte: 300 becomes 255
// and -3 becomes 0.
std::uint8_t byteOf(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

ColorRgba8 packed(Rgb color, float alpha = 255) {
    return {byteOf(color.r), byteOf(color.g), byteOf(color.b), byteOf(alpha)};
}

ColorRgba8 grey(float value) {
    return packed({value, value, value});
}

constexpr Layer color = [](const Pixel& pixel) { return packed(pixel.color); };
constexpr Layer cutOut = [](const Pixel& pixel) { return packed(pixel.color, pixel.coverage * 255); };
constexpr Layer material = [](const Pixel& pixel) { return packed(pixel.material); };
constexpr Layer emissive = [](const Pixel& pixel) { return grey(pixel.emissive); };
constexpr Layer coverage = [](const Pixel& pixel) { return grey(pixel.coverage * 255); };

/// The editor reads the mean of the three channels, so staggering them gives three times as many levels.
constexpr Layer depth = [](const Pixel& pixel) {
    // Dividing by 257 maps 65535 to 255. A level of 100.4 is spread to 100.07, 100.4 and 100.73,
    // which round to 100, 100 and 101, a mean of 100.33.
    const float level = pixel.depth / 257;
    return packed({level - 1.0f / 3, level, level + 1.0f / 3});
};

RasterImage sideBySide(const Surface& surface, const std::vector<Layer>& layers) {
    // The rows must be contiguous because jpegOf passes the writer a pointer to the first row and
    // no stride.
    RasterImage image{mosaro::PixelFormat::rgba8, surface.width() * static_cast<int>(layers.size()),
                      surface.height(), mosaro::storeTopDown | mosaro::storeContiguous};
    for (int y = 0; y < image.height(); ++y) {
        // With a surface 100 pixels wide, x = 250 takes column 50 of the third layer.
        for (int x = 0; x < image.width(); ++x)
            image.row<ColorRgba8>(y)[x] = layers[x / surface.width()](surface.at(x % surface.width(), y));
    }
    return image;
}

Bytes jpegOf(const RasterImage& image) {
    // The encoder delivers its output in pieces, so they are appended to the file that arrives as
    // the context.
    const auto append = [](void* context, void* data, int size) {
        std::copy_n(static_cast<const std::uint8_t*>(data), size,
                    std::back_inserter(*static_cast<Bytes*>(context)));
    };
    Bytes file;
    if (stbi_write_jpg_to_func(append, &file, image.width(), image.height(), 4, image.row(0), jpegQuality) ==
        0)
        throw std::runtime_error{"a JPEG picture cannot be encoded"};
    return file;
}

Bytes pngOf(const RasterImage& image) {
    mosaro::MemoryStream file;
    if (!mosaro::writePngImage(image, file))
        throw std::runtime_error{"a PNG picture cannot be encoded"};
    return {file.bytes().begin(), file.bytes().end()};
}

} // namespace

Bytes colorJpeg(const Surface& surface) {
    return jpegOf(sideBySide(surface, {color}));
}

Bytes materialJpeg(const Surface& surface) {
    return jpegOf(sideBySide(surface, {material}));
}

Bytes emissivePng(const Surface& surface) {
    return pngOf(sideBySide(surface, {emissive}));
}

Bytes depthZelk(const Surface& surface) {
    return mosaro::encodeZelk(sideBySide(surface, {depth}));
}

Bytes cutOutPng(const Surface& surface) {
    return pngOf(sideBySide(surface, {cutOut}));
}

Bytes knobStripZelk(const Surface& surface) {
    // None of these layers sets alpha, so coverage has to travel as a frame of its own.
    return mosaro::encodeZelk(sideBySide(surface, {coverage, color, depth, material, emissive}));
}

} // namespace artwork
