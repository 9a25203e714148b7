/// What the SSE2 kernels share: unaligned loads and stores, and four `ColorRgba8` with room for arithmetic.
#pragma once

#include "zandrel/graphics/color.h"

#include <algorithm>
#include <bit>
#include <emmintrin.h>

namespace zandrel {

[[nodiscard]] inline __m128i loadVector(const void* source) {
    return _mm_loadu_si128(static_cast<const __m128i*>(source));
}

inline void storeVector(void* target, __m128i value) {
    _mm_storeu_si128(static_cast<__m128i*>(target), value);
}

constexpr int pixelsPerVector = 4;

/// Loads four pixels, or only as many as are `available` where a row ends.
[[nodiscard]] inline __m128i loadPixels(const ColorRgba8* source, int available) {
    if (available >= pixelsPerVector) [[likely]]
        return loadVector(source);
    const auto pixel = [=](int index) { return _mm_loadu_si32(source + std::min(index, available - 1)); };
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(pixel(0), pixel(1)), pixel(2));
}

inline void storePixels(ColorRgba8* target, int available, __m128i pixels) {
    if (available >= pixelsPerVector) [[likely]]
        return storeVector(target, pixels);
    for (int i = 0; i < available; ++i, pixels = _mm_srli_si128(pixels, sizeof(ColorRgba8)))
        _mm_storeu_si32(target + i, pixels);
}

[[nodiscard]] inline __m128i repeatPixel(ColorRgba8 pixel) {
    return _mm_set1_epi32(std::bit_cast<int>(pixel));
}

/// Replaces pixels `begin` to `end` of a row, four at a time, by `change(pixels, x of the first)`.
template <typename Change>
void changePixels(ColorRgba8* row, int begin, int end, Change change) {
    int x = begin;
    for (; x + pixelsPerVector <= end; x += pixelsPerVector)
        storeVector(row + x, change(loadVector(row + x), x));
    if (x < end)
        storePixels(row + x, end - x, change(loadPixels(row + x, end - x), x));
}

/// Four pixels with 16 bits to a channel. Each pixel keeps its 32-bit lane in both halves, so a factor for
/// each pixel is one vector with that factor in both words of the lane.
struct WidePixels {
    __m128i redBlue;
    __m128i greenAlpha;

    [[nodiscard]] static WidePixels widen(__m128i pixels) {
        return {_mm_and_si128(pixels, _mm_set1_epi16(0xFF)), _mm_srli_epi16(pixels, 8)};
    }

    /// Every channel is at most 255.
    [[nodiscard]] __m128i narrow() const { return _mm_or_si128(redBlue, _mm_slli_epi16(greenAlpha, 8)); }

    /// Each pixel's alpha, as a factor.
    [[nodiscard]] __m128i alphas() const {
        constexpr int oddWords = _MM_SHUFFLE(3, 3, 1, 1);
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(greenAlpha, oddWords), oddWords);
    }

    /// The channels times `fractions` / 65536, rounded down.
    [[nodiscard]] WidePixels scaled(__m128i fractions) const {
        return {_mm_mulhi_epu16(redBlue, fractions), _mm_mulhi_epu16(greenAlpha, fractions)};
    }

    friend WidePixels operator+(WidePixels a, WidePixels b) {
        return {_mm_add_epi16(a.redBlue, b.redBlue), _mm_add_epi16(a.greenAlpha, b.greenAlpha)};
    }

    friend WidePixels operator-(WidePixels a, WidePixels b) {
        return {_mm_sub_epi16(a.redBlue, b.redBlue), _mm_sub_epi16(a.greenAlpha, b.greenAlpha)};
    }

    friend WidePixels operator*(WidePixels a, __m128i factors) {
        return {_mm_mullo_epi16(a.redBlue, factors), _mm_mullo_epi16(a.greenAlpha, factors)};
    }

    friend WidePixels operator>>(WidePixels a, int bits) {
        return {_mm_srli_epi16(a.redBlue, bits), _mm_srli_epi16(a.greenAlpha, bits)};
    }
};

} // namespace zandrel
