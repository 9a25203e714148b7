/*
 * Converts YCbCr rows to RGBA sixteen pixels at a time with SSE2, and RGBA to grey one pixel at a
 * time. convertToRgba loads a group and widens each half to 16 bits; convertEight does the
 * arithmetic, and storeEight clamps and interleaves the result. Groups are always whole, so a
 * width of 20 reads and writes 32 pixels.
 */
#include "mosaro/codecs/jpeg/colour.h"

#include <emmintrin.h>

namespace mosaro::jpeg {
namespace {

// 1.402, 1.772, 0.71414 and 0.34414 in 16.16 fixed point.
constexpr int one = 1 << 16;
constexpr int redFromCr = 91881;
constexpr int blueFromCb = 116130;
constexpr int greenFromCr = -46802;
constexpr int greenFromCb = -22554;

// 0.299, 0.587 and 0.114, likewise.
constexpr int redInGrey = 19595;
// The three weights add up to exactly 65536, so white stays 255 and the sum never exceeds a byte
// after the shift.
constexpr int greenInGrey = 38470;
constexpr int blueInGrey = 7471;

/// Eight pixels, as 16-bit values that are not clamped yet.
struct Colours {
    __m128i red, green, blue;
};

/// (value * fraction + 32768) >> 16, from twice the value.
__m128i scale(__m128i doubled, std::int16_t fraction) {
    // The high half of the product is value * fraction >> 15, one bit more than needed, which the
    // next line uses for rounding. For the value 100 and the fraction 26345: 200 * 26345 >> 16 is
    // 80, and (80 + 1) >> 1 is 40.
    const __m128i product = _mm_mulhi_epi16(doubled, _mm_set1_epi16(fraction));
    return _mm_srai_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), 1);
}

__m128i greenFraction(__m128i chromaPairs) {
    constexpr std::int16_t cb = greenFromCb;
    // -46802 does not fit 16 bits, but 18734 does; convertEight makes up for the added whole by
    // subtracting cr once. With cr = 100 and cb = 0 this gives 29, and 29 - 100 = -71.
    constexpr std::int16_t cr = greenFromCr + one;
    const __m128i sum = _mm_madd_epi16(chromaPairs, _mm_setr_epi16(cb, cr, cb, cr, cb, cr, cb, cr));
    return _mm_srai_epi32(_mm_add_epi32(sum, _mm_set1_epi32(one / 2)), 16);
}

/// Each factor is split into a whole number and a fraction that fits 16 bits, which loses nothing.
Colours convertEight(__m128i luma, __m128i blueSamples, __m128i redSamples) {
    const __m128i cb = _mm_sub_epi16(blueSamples, _mm_set1_epi16(128));
    const __m128i cr = _mm_sub_epi16(redSamples, _mm_set1_epi16(128));
    const __m128i twiceCb = _mm_add_epi16(cb, cb);
    const __m128i green =
        _mm_packs_epi32(greenFraction(_mm_unpacklo_epi16(cb, cr)), greenFraction(_mm_unpackhi_epi16(cb, cr)));
    // The remaining fractions are 26345 for red and -14942 for blue. The sums stay within a few
    // hundred of zero, so the 16-bit additions cannot overflow.
    return {_mm_add_epi16(_mm_add_epi16(luma, cr), scale(_mm_add_epi16(cr, cr), redFromCr - one)),
            _mm_add_epi16(_mm_sub_epi16(luma, cr), green),
            _mm_add_epi16(_mm_add_epi16(luma, twiceCb), scale(twiceCb, blueFromCb - 2 * one))};
}

__m128i load(const std::uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

__m128i loadDoubled(const std::uint8_t* bytes) {
    // Reads only 8 bytes, half a group, and repeats each: a b c becomes a a b b c c.
    const __m128i half = _mm_loadu_si64(bytes);
    return _mm_unpacklo_epi8(half, half);
}

__m128i lowHalf(__m128i bytes) {
    return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

__m128i highHalf(__m128i bytes) {
    return _mm_unpackhi_epi8(bytes, _mm_setzero_si128());
}

void storeEight(const Colours& colours, std::uint8_t* rgba) {
    // Packing with unsigned saturation is the clamp: -71 becomes 0 and 300 becomes 255. The
    // unpacking below first pairs R with G and B with A by bytes, then joins the pairs to RGBA by
    // 16-bit units.
    const __m128i redThenBlue = _mm_packus_epi16(colours.red, colours.blue);
    const __m128i greenThenAlpha = _mm_packus_epi16(colours.green, _mm_set1_epi16(255));
    const __m128i redGreen = _mm_unpacklo_epi8(redThenBlue, greenThenAlpha);
    const __m128i blueAlpha = _mm_unpackhi_epi8(redThenBlue, greenThenAlpha);
    auto* const out = reinterpret_cast<__m128i*>(rgba);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(redGreen, blueAlpha));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(redGreen, blueAlpha));
}

} // namespace

void convertToRgba(const SampleRow& samples, std::uint8_t* rgba, int width) {
    const auto [lumaRow, blueRow, redRow, isHalfWidth] = samples;
    for (int x = 0; x < width; x += colourGroup) {
        const __m128i luma = load(lumaRow + x);
        const __m128i blue = isHalfWidth ? loadDoubled(blueRow + x / 2) : load(blueRow + x);
        const __m128i red = isHalfWidth ? loadDoubled(redRow + x / 2) : load(redRow + x);
        storeEight(convertEight(lowHalf(luma), lowHalf(blue), lowHalf(red)), rgba + 4 * x);
        storeEight(convertEight(highHalf(luma), highHalf(blue), highHalf(red)),
                   rgba + 4 * (x + colourGroup / 2));
    }
}

void convertToLuminance(const std::uint8_t* rgba, std::uint8_t* grey, int width) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        const int sum = redInGrey * rgba[0] + greenInGrey * rgba[1] + blueInGrey * rgba[2];
        grey[x] = static_cast<std::uint8_t>((sum + one / 2) >> 16);
    }
}

} // namespace mosaro::jpeg
