/*
 * Combines a premultiplied source row with a target row, several pixels at a time. `add` and
 * `subtract` work on the channels directly, while `lighten` and `darken` pass through
 * `chooseWhereCovered`, which weighs the target by the source's alpha first.
 */
#include "zandrel/canvas/blend_mode.h"

#include "zandrel/core/fatal.h"
#include "zandrel/graphics/pixel_vector.h"

namespace zandrel {
namespace {

/// Keeps the share of `under` that `over` leaves uncovered, and lets `choose` decide on the rest.
template <typename Choose>
__m128i chooseWhereCovered(__m128i under, __m128i over, Choose choose) {
    // With `under` 200 and `over` 64 at alpha 128, the uncovered share is 200 * 127 >> 8 = 99 and
    // the covered one 100. Lighten gives 99 + 100 = 199, darken 99 + 64 = 163.
    const __m128i alphas = WidePixels::widen(over).alphas();
    const auto share = [under](__m128i factors) {
        return (WidePixels::widen(under) * factors >> 8).narrow();
    };
    return _mm_adds_epu8(share(_mm_sub_epi16(_mm_set1_epi16(255), alphas)), choose(over, share(alphas)));
}

} // namespace

void combineRow(BlendMode mode, std::span<const ColorRgba8> source, std::span<ColorRgba8> target) {
    const auto width = static_cast<int>(target.size());
    const auto combineWith = [&](auto combine) {
        changePixels(target.data(), 0, width, [&](__m128i under, int x) {
            // The alpha is forced to 255 because the modes treat it like a colour: subtracting 255
            // from 255 would leave 0.
            return combine(under, loadPixels(source.data() + x, width - x)) | repeatPixel({0, 0, 0, 255});
        });
    };
    const auto combineByChoice = [&](auto choose) {
        combineWith([=](__m128i under, __m128i over) { return chooseWhereCovered(under, over, choose); });
    };

    switch (mode) {
    case BlendMode::add:
        return combineWith([](__m128i under, __m128i over) { return _mm_adds_epu8(under, over); });
    case BlendMode::subtract:
        return combineWith([](__m128i under, __m128i over) { return _mm_subs_epu8(under, over); });
    case BlendMode::lighten: return combineByChoice([](__m128i a, __m128i b) { return _mm_max_epu8(a, b); });
    case BlendMode::darken: return combineByChoice([](__m128i a, __m128i b) { return _mm_min_epu8(a, b); });
    default: fatal("not a blend mode that combines rows");
    }
}

} // namespace zandrel
