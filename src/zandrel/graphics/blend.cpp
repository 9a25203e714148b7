/*
 * Blends a single colour or a whole picture over an image. The 8-bit versions share one vector
 * routine that handles several pixels at a time, while 16-bit pixels go one by one through the
 * scalar `blend`.
 */
#include "zandrel/graphics/blend.h"

#include "zandrel/graphics/pixel_vector.h"

namespace zandrel {
namespace {

// Each sum is at most 255 * 255 = 65025, which fits an unsigned 16-bit lane. For 200 over 100 at
// weight 128, the sum is 38300 and the result 150.
__m128i blendVector(__m128i under, WidePixels over, __m128i weights) {
    // Times 32897 / 2^23 is an exact division by 255 for every sum that can occur.
    const __m128i reciprocal = _mm_set1_epi16(static_cast<short>(32897));
    const WidePixels sums =
        over * weights + WidePixels::widen(under) * _mm_sub_epi16(_mm_set1_epi16(255), weights);
    return (sums.scaled(reciprocal) >> 7).narrow();
}

} // namespace

void blendPixels(ImageView<ColorRgba8> target, ColorRgba8 value, std::uint8_t weight) {
    const WidePixels over = WidePixels::widen(repeatPixel(value));
    const __m128i weights = _mm_set1_epi16(weight);
    for (int y = 0; y < target.height; ++y)
        changePixels(target.row(y), 0, target.width,
                     [&](__m128i under, int) { return blendVector(under, over, weights); });
}

void blendPixels(ImageView<ColorL16> target, ColorL16 value, std::uint16_t weight) {
    for (int y = 0; y < target.height; ++y) {
        // Even 65535 * 65535 fits the 32-bit arithmetic of `blend`.
        for (ColorL16& pixel : target.rowSpan(y))
            pixel = blend(pixel, value, weight);
    }
}

void blendPicture(ImageView<const ColorRgba8> picture, ImageView<ColorRgba8> target) {
    for (int y = 0; y < target.height; ++y) {
        const ColorRgba8* const pictureRow = picture.row(y);
        changePixels(target.row(y), 0, target.width, [=](__m128i under, int x) {
            const WidePixels over = WidePixels::widen(loadPixels(pictureRow + x, target.width - x));
            // Each pixel's own alpha weights all its channels: 0 keeps the target and 255 replaces
            // it.
            return blendVector(under, over, over.alphas());
        });
    }
}

} // namespace zandrel
