/*
 * Halves an image with SSE2, four target pixels at a time. `halveImage` picks a filter by quality,
 * `filterArea` gathers the source rows for each target row, and `filterRow` walks along it. Groups
 * whose source pixels all exist are read in place; the rest go through `filterAtEdge`, which lends
 * the filter a padded copy, so the filters themselves need no bounds checks. Box and cubic share
 * their arithmetic through `Sums`, which hides the difference between pixel types.
 */
#include "zandrel/graphics/mipmap_filters.h"

#include "zandrel/core/fatal.h"
#include "zandrel/graphics/pixel_vector.h"

#include <array>
#include <concepts>

namespace zandrel {
namespace {

constexpr int groupSize = pixelsPerVector; // Target pixels made in one step.

/// Weighted sums of source pixels for a group of target pixels, with room for a total weight of 64.
///
/// `ofPairs` gives target pixel i the sum of source pixels 2i and 2i + 1; `storeMean` divides by the total
/// weight and rounds to nearest.
template <typename Pixel>
struct Sums;

struct EvenAndOdd {
    __m128i even, odd;

    // Reads eight pixels. The float shuffle only moves 32-bit lanes, so pixels 0 to 7 are split
    // into 0, 2, 4, 6 and 1, 3, 5, 7 with their bits unchanged.
    explicit EvenAndOdd(const ColorRgba8* source) {
        const __m128 first = _mm_castsi128_ps(loadVector(source));
        const __m128 second = _mm_castsi128_ps(loadVector(source + groupSize));
        even = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)));
        odd = _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)));
    }
};

template <>
struct Sums<ColorRgba8> {
    // Sixteen bits to a channel suffice: 64 * 255 plus the rounding half of 32 is 16352. Shifted
    // by 6 that is 255, so `narrow` gets no channel that is too large.
    WidePixels sums;

    static Sums ofPairs(const ColorRgba8* source, short evenWeight, short oddWeight) {
        const EvenAndOdd pixels{source};
        return {WidePixels::widen(pixels.even) * _mm_set1_epi16(evenWeight) +
                WidePixels::widen(pixels.odd) * _mm_set1_epi16(oddWeight)};
    }

    friend Sums operator+(Sums a, Sums b) { return {a.sums + b.sums}; }

    void storeMean(ColorRgba8* target, int weightBits) const {
        const __m128i half = _mm_set1_epi16(static_cast<short>((1 << weightBits) / 2));
        storeVector(target, ((sums + WidePixels{half, half}) >> weightBits).narrow());
    }
};

/// SSE2 multiplies and packs only signed words, so the samples are offset by half their range meanwhile.
template <>
struct Sums<ColorL16> {
    __m128i sums;

    // Flipping the top bit turns 0 to 65535 into -32768 to 32767, and flipping it again undoes
    // that.
    static __m128i flipOffset(__m128i words) { return _mm_xor_si128(words, _mm_set1_epi16(INT16_MIN)); }

    static Sums ofPairs(const ColorL16* source, int evenWeight, int oddWeight) {
        // Each 32-bit lane holds an even pixel in its low word and the odd one in its high word,
        // so the weights are packed likewise. They must not be negative, or the sign of the even
        // weight would spill into the odd one.
        return {_mm_madd_epi16(flipOffset(loadVector(source)), _mm_set1_epi32(oddWeight << 16 | evenWeight))};
    }

    friend Sums operator+(Sums a, Sums b) { return {_mm_add_epi32(a.sums, b.sums)}; }

    void storeMean(ColorL16* target, int weightBits) const {
        // The weights add up to 1 << `weightBits`, so the mean carries the offset exactly once and
        // one flip removes it. The arithmetic shift rounds down, also below zero: pixels 0, 0, 1,
        // 1 sum to -131070, plus 2 and shifted by 2 is -32767, which flips to 1.
        const __m128i means =
            _mm_srai_epi32(_mm_add_epi32(sums, _mm_set1_epi32((1 << weightBits) / 2)), weightBits);
        _mm_storeu_si64(target, flipOffset(_mm_packs_epi32(means, means)));
    }
};

// A filter reads `reach` pixels beyond the 2 x 2 under each target pixel. It gets its source rows from the
// top down and the first column it reads, and makes one group of target pixels.

struct BoxFilter {
    static constexpr int reach = 0;

    template <typename Pixel>
    static void apply(const std::array<const Pixel*, 2>& rows, int column, Pixel* target) {
        const auto across = [=](const Pixel* row) { return Sums<Pixel>::ofPairs(row + column, 1, 1); };
        (across(rows[0]) + across(rows[1])).storeMean(target, 2);
    }
};

struct CubicFilter {
    static constexpr int reach = 1;

    template <typename Pixel>
    static void apply(const std::array<const Pixel*, 4>& rows, int column, Pixel* target) {
        const auto across = [=](const Pixel* row) {
            // `column` is one left of the 2 x 2, so the first pair has weights 1 and 3 and the
            // pair two pixels on has 3 and 1. Together they read ten pixels from `column` on.
            return Sums<Pixel>::ofPairs(row + column, 1, 3) + Sums<Pixel>::ofPairs(row + column + 2, 3, 1);
        };
        // Adding `inner` three times gives the rows the weights 1, 3, 3, 1 without a
        // multiplication. The total is 8 * 8 = 64, hence the shift by 6.
        const Sums<Pixel> inner = across(rows[1]) + across(rows[2]);
        (across(rows[0]) + inner + inner + inner + across(rows[3])).storeMean(target, 6);
    }
};

// Works in floats from 0 to 1, since a squared colour times alpha would not fit 16-bit words. The
// squared colours are stored as they are, with no root taken.
struct AlphaWeightedFilter {
    static constexpr int reach = 0;

    /// One vector for each channel of four pixels.
    struct Light {
        __m128 r, g, b, a;

        static Light of(__m128i pixels) {
            const __m128 toUnit = _mm_set1_ps(1.0f / 255.0f);
            const __m128 alpha = _mm_cvtepi32_ps(_mm_srli_epi32(pixels, 24)) * toUnit;
            const auto emitted = [&](int shift) {
                const __m128 color = _mm_cvtepi32_ps(_mm_srli_epi32(pixels, shift) & _mm_set1_epi32(0xFF));
                return color * toUnit * color * toUnit * alpha;
            };
            return {emitted(0), emitted(8), emitted(16), alpha};
        }

        friend Light operator+(Light x, Light y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    };

    static void apply(const std::array<const ColorRgba8*, 2>& rows, int column, ColorRgba8* target) {
        const EvenAndOdd upper{rows[0] + column};
        const EvenAndOdd lower{rows[1] + column};
        const Light sum =
            Light::of(upper.even) + Light::of(upper.odd) + Light::of(lower.even) + Light::of(lower.odd);
        // Adding 0.5 before truncation rounds to nearest. One pixel with red and alpha 255 beside
        // three of zero gives 63.75 + 0.5, stored as 64 in both channels. Results must stay within
        // 8 bits, because the shifted channels are merged without a mask.
        const auto mean = [](__m128 channel, int shift) {
            return _mm_slli_epi32(_mm_cvttps_epi32(channel * (0.25f * 255.0f) + 0.5f), shift);
        };
        storeVector(target, mean(sum.r, 0) | mean(sum.g, 8) | mean(sum.b, 16) | mean(sum.a, 24));
    }
};

template <typename Filter, typename Pixel>
using SourceRows = std::array<const Pixel*, 2 + 2 * Filter::reach>;

/// Filters a group that is incomplete, or would read beyond the source, from a copy with the edge repeated.
template <typename Filter, typename Pixel>
[[gnu::noinline]] void filterAtEdge(SourceRows<Filter, Pixel> rows, int sourceWidth, Pixel* target, int x,
                                    int end) {
    // Holds what `apply` reads for one group: 8 columns for a reach of 0, 10 for a reach of 1.
    std::array<std::array<Pixel, 2 * (groupSize + Filter::reach)>, 2 + 2 * Filter::reach> copies;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        int column = 2 * x - Filter::reach;
        // With a cubic filter at x = 0 and a source 5 wide, the columns are 0, 0, 1, 2, 3, 4, 4,
        // 4, 4, 4.
        for (Pixel& pixel : copies[i])
            pixel = rows[i][std::clamp(column++, 0, sourceWidth - 1)];
        rows[i] = copies[i].data();
    }
    std::array<Pixel, groupSize> group;
    Filter::apply(rows, 0, group.data());
    // A whole group is computed, but only pixels before `end` are written, so the target outside
    // the area stays untouched.
    std::copy_n(group.data(), std::min(end - x, groupSize), target + x);
}

template <typename Filter, typename Pixel>
[[gnu::flatten]] void filterRow(SourceRows<Filter, Pixel> rows, int sourceWidth, Pixel* target, int x,
                                int end) {
    // Only a cubic row that starts at 0 reads left of the source. `x` may pass `end` here, after
    // which both steps below do nothing.
    if (x < Filter::reach) {
        filterAtEdge<Filter>(rows, sourceWidth, target, x, end);
        x += groupSize;
    }
    // A group ending at `insideEnd` reads up to column 2 * `insideEnd` + `reach`, exclusive, which
    // is at most the source width. For a cubic row 20 wide `insideEnd` is 9 at most, so pixels 4
    // to 7 are read in place, and 8 and 9 are left over.
    for (const int insideEnd = std::min(end, (sourceWidth - Filter::reach) / 2); x + groupSize <= insideEnd;
         x += groupSize)
        Filter::apply(rows, 2 * x - Filter::reach, target + x);
    // One call is enough: `insideEnd` is at most one below `end` as long as the area lies within
    // half the source width, so no more than four pixels remain.
    if (x < end)
        filterAtEdge<Filter>(rows, sourceWidth, target, x, end);
}

template <typename Filter, typename Pixel>
void filterArea(ImageView<const Pixel> source, ImageView<Pixel> target, IntRect area) {
    if (area.isEmpty())
        return;
    for (int y = area.y1; y < area.y2; ++y) {
        SourceRows<Filter, Pixel> rows;
        // Rows repeat at the edges as columns do: for y = 0 the cubic filter gets rows 0, 0, 1, 2.
        int sourceY = 2 * y - Filter::reach;
        for (const Pixel*& row : rows)
            row = source.row(std::clamp(sourceY++, 0, source.height - 1));
        filterRow<Filter>(rows, source.width, target.row(y), area.x1, area.x2);
    }
}

} // namespace

template <typename Pixel>
void halveImage(MipmapQuality quality, SourceView<Pixel> source, ImageView<Pixel> target, IntRect area) {
    // Filters are compiled only for pixel types they can handle. Any other combination falls
    // through to `fatal`, even when the area is empty.
    if constexpr (std::same_as<Pixel, ColorRgba8> || std::same_as<Pixel, ColorL16>) {
        if (quality == MipmapQuality::box)
            return filterArea<BoxFilter>(source, target, area);
        if (quality == MipmapQuality::cubic)
            return filterArea<CubicFilter>(source, target, area);
    }
    if constexpr (std::same_as<Pixel, ColorRgba8>) {
        if (quality == MipmapQuality::alphaWeighted)
            return filterArea<AlphaWeightedFilter>(source, target, area);
    }
    fatal("no such mipmap filter for this pixel type");
}

template void halveImage(MipmapQuality, SourceView<ColorRgba8>, ImageView<ColorRgba8>, IntRect);
template void halveImage(MipmapQuality, SourceView<ColorL16>, ImageView<ColorL16>, IntRect);
// Has no filter, but `Mipmap<ColorRgba16>` is instantiated whole and its `generateNextLevel` needs
// this symbol.
template void halveImage(MipmapQuality, SourceView<ColorRgba16>, ImageView<ColorRgba16>, IntRect);

} // namespace zandrel
