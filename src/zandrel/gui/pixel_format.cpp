/*
 * Rewrites pixels in place, a batch at a time and then singly for the rest of a row. The same
 * generic lambda serves both, so the two paths cannot differ in their result.
 */
#include "zandrel/gui/pixel_format.h"

#include <xsimd/xsimd.hpp>

#include <bit>

namespace zandrel {
namespace {

using Words = xsimd::batch<std::uint32_t, xsimd::sse2>;

/// `convert` takes a pixel as a word whose lowest byte is red, or a batch of them.
template <typename Convert>
void convertWords(ImageView<ColorRgba8> image, Convert convert) {
    constexpr int batchSize = Words::size;
    for (int y = 0; y < image.height; ++y) {
        ColorRgba8* const row = image.row(y);
        int x = 0;
        // A batch holds four pixels, so a row of 10 takes two batches and leaves two pixels to the
        // loop below.
        for (; x + batchSize <= image.width; x += batchSize) {
            auto* const words = reinterpret_cast<std::uint32_t*>(row + x);
            convert(Words::load_unaligned(words)).store_unaligned(words);
        }
        for (; x < image.width; ++x)
            row[x] = std::bit_cast<ColorRgba8>(convert(std::bit_cast<std::uint32_t>(row[x])));
    }
}

} // namespace

void convertToPixelFormat(ImageView<ColorRgba8> image, WindowPixelFormat format) {
    switch (format) {
    case WindowPixelFormat::bgra:
        return convertWords(image, [](auto pixel) {
            // For example, 0x44332211 gives 0x00330011 here. The shifts swap the two outer
            // colours, green stays, and the result is 0xff112233.
            const auto redAndBlue = pixel & 0x00ff00ffu;
            return (redAndBlue << 16) | (redAndBlue >> 16) | (pixel & 0x0000ff00u) | 0xff000000u;
        });
    case WindowPixelFormat::argb: return convertWords(image, [](auto pixel) { return (pixel << 8) | 0xffu; });
    case WindowPixelFormat::rgba: return convertWords(image, [](auto pixel) { return pixel | 0xff000000u; });
    }
    fatal("unknown window pixel format");
}

ColorRgba8 opaqueBlack(WindowPixelFormat format) {
    // Sent through the converter so that the opaque byte lands where the format keeps its alpha.
    ColorRgba8 black{};
    convertToPixelFormat({.width = 1, .height = 1, .pitch = sizeof black, .pixels = &black}, format);
    return black;
}

} // namespace zandrel
