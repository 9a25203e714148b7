/*
 * Picture files are decoded into one of two forms: 8-bit colour with alpha, or 16-bit grey for
 * depth. Most paths hand the decoder's own storage to the result, while a depth picture in 8-bit
 * colour is averaged into a new image. In a diffuse image the alpha holds the glow, which is
 * filled in after decoding and replaces what the file had there.
 */
#include "zandrel/pbrwidgets/decoded_image.h"

#include "zandrel/controls/surface.h"

namespace zandrel {
namespace {

using mosaro::RasterImage;
using enum mosaro::DecodeFlags;

constexpr mosaro::StorageFlags packedRows = mosaro::storeTopDown | mosaro::storeContiguous;

RasterImage decode(PictureFile file, mosaro::DecodeFlags flags) {
    RasterImage image;
    if (!image.decodeFromBytes(file, flags))
        fatal(image.errorMessage());
    return image;
}

OwnedImage<ColorL16> averageChannels(const RasterImage& rgb) {
    using ColorRgb8 = Color<std::uint8_t, ChannelLayout::rgb>;
    OwnedImage<ColorL16> depth{rgb.width(), rgb.height()};
    for (int y = 0; y < depth.height(); ++y) {
        for (int x = 0; x < depth.width(); ++x) {
            const auto [r, g, b] = rgb.row<ColorRgb8>(y)[x];
            // Multiplying before dividing keeps the thirds: 100, 100 and 101 give 25785, where a
            // plain 100 gives 25700. White gives 765 * 257 / 3 = 65535, which just fits.
            depth.view().at(x, y).l = static_cast<std::uint16_t>((r + g + b) * eightToSixteenBits / 3);
        }
    }
    return depth;
}

} // namespace

OwnedImage<ColorRgba8> decodeRgba8(PictureFile file) {
    return takePixels<ColorRgba8>(decode(file, want8Bit | wantRgb | wantAlpha | packedRows));
}

OwnedImage<ColorRgba8> decodeDiffuseWithEmissive(PictureFile baseColor, PictureFile emissive) {
    const auto glow = takePixels<ColorL8>(decode(emissive, want8Bit | wantGrey | wantNoAlpha | packedRows));
    OwnedImage<ColorRgba8> diffuse = decodeRgba8(baseColor);
    // Must come before the loop, which steps through the glow by the width and height of the base
    // colour.
    if (diffuse.size() != glow.size())
        fatal("the base colour and the emissive picture differ in size");
    for (int y = 0; y < diffuse.height(); ++y) {
        const ColorL8* amount = glow.view().row(y);
        for (ColorRgba8& pixel : diffuse.view().rowSpan(y))
            pixel.a = amount++->l;
    }
    return diffuse;
}

OwnedImage<ColorRgba8> decodeDiffuseZeroEmissive(PictureFile baseColor, std::uint8_t alpha) {
    OwnedImage<ColorRgba8> diffuse = decodeRgba8(baseColor);
    fillEmissive(diffuse.view(), alpha);
    return diffuse;
}

OwnedImage<ColorL16> decodeDepthMap(PictureFile file) {
    // No bit depth is asked for, so the format tested next is the one that the decoder chose.
    // Packed rows are not needed yet either, as the averaging reads row by row and the conversion
    // asks for them itself.
    RasterImage image = decode(file, wantNoAlpha);
    if (image.format() == mosaro::PixelFormat::rgb8)
        return averageChannels(image);
    if (!image.convertFormat(mosaro::PixelFormat::grey16, packedRows))
        fatal(image.errorMessage());
    return takePixels<ColorL16>(std::move(image));
}

} // namespace zandrel
