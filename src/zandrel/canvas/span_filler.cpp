/*
 * Turns a row's coverage into painted pixels, with one compiled routine for each pairing of fill
 * and winding rule. A `SpanFiller` keeps an untyped pointer to its fill and the routine that knows
 * its type. The routine makes a `Painter`, then has the coverage hand over groups of four pixels
 * with an area each, or runs with one area. The rule turns areas into opacities, and the painter
 * supplies colours and blends them. Because the coverage is consumed once, the loops over equal
 * rows are inside the two callbacks.
 */
#include "zandrel/canvas/span_filler.h"

#include <concepts>

namespace zandrel {
namespace {

// A vector of opacities is a factor for `WidePixels`.
constexpr int fullOpacity = 65535;

// A solid run this near to either end of the range is skipped, or stored without blending.
constexpr int invisibleOpacity = 255;
// A range and not one value, because the even-odd rule yields 65534 at most.
constexpr int opaqueOpacity = 65281;

// Opacities above 32767 become negative shorts with the same bits, which `weightsOf` reads as
// unsigned: 65535 is stored as -1.
__m128i repeatWord(int value) {
    return _mm_set1_epi16(static_cast<short>(value));
}

// Any winding counts, whatever its sign, and areas beyond full coverage saturate. An area of
// -10000 gives 20000 in both forms.
struct NonZero {
    static __m128i opacities(__m128i areas) {
        const __m128i saturated = _mm_packs_epi32(areas, areas);
        // The saturating subtraction turns -32768 into 32767, so doubling the magnitude cannot
        // overflow a word.
        const __m128i magnitudes = _mm_max_epi16(saturated, _mm_subs_epi16(_mm_setzero_si128(), saturated));
        // Each opacity is doubled up into two words, the width of one pixel's half of the pair, so
        // that it lines up with 32-bit pixels.
        return _mm_slli_epi16(_mm_unpacklo_epi16(magnitudes, magnitudes), 1);
    }

    static int opacity(int area) {
        return std::min(2 * std::abs(std::clamp(area, -fullCoverage, fullCoverage)), fullOpacity);
    }
};

/// The low word of an area, taken as signed and folded, rises over one winding and falls over the next.
struct EvenOdd {
    // Copies the low word of each area over its high word, then inverts the negative ones. An area
    // of 16384 gives 32768, one of 32768 gives 65534, and one of 65536 is back at 0.
    static __m128i opacities(__m128i areas) {
        constexpr int evenWords = _MM_SHUFFLE(2, 2, 0, 0);
        const __m128i low = _mm_shufflehi_epi16(_mm_shufflelo_epi16(areas, evenWords), evenWords);
        return _mm_slli_epi16(_mm_xor_si128(low, _mm_srai_epi16(low, 15)), 1);
    }

    static int opacity(int area) {
        const auto low = static_cast<std::int16_t>(area);
        return 2 * (low ^ (low >> 15));
    }
};

// Opacity times alpha, as a fraction of 65536. Half opacity, 32768, with an alpha of 128 gives
// 16384, a quarter. Even the largest values give only 65279, so this path never quite replaces a
// pixel.
__m128i weightsOf(WidePixels colors, __m128i opacities) {
    return _mm_mulhi_epu16(opacities, _mm_slli_epi16(colors.alphas(), 8));
}

__m128i paint(__m128i pixels, WidePixels colors, __m128i opacities) {
    const __m128i weights = weightsOf(colors, opacities);
    const WidePixels under = WidePixels::widen(pixels);
    return (under - under.scaled(weights) + colors.scaled(weights)).narrow();
}

/// Paints with a fill: `colorsAt` gives the colours of the four pixels from (x, y) on, and `paintRun` covers
/// a stretch of one row at a constant opacity. This form serves both kinds of gradient.
template <typename Fill>
class Painter {
public:
    // Taking the table rebuilds it if the stops have changed, so this happens once per span and
    // before any pixel is read.
    explicit Painter(const Fill& gradientFill) : fill{gradientFill}, table{fill.gradient->lookupTable()} {}

    [[nodiscard]] WidePixels colorsAt(int x, int y) const {
        // Columns are the target's own, counted from its left edge, and `y` likewise, so the
        // gradient does not shift between groups or rows.
        const __m128 columns = _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(x), _mm_setr_epi32(0, 1, 2, 3)));
        const __m128 exact = positions(columns - fill.origin.x, static_cast<float>(y) - fill.origin.y);
        // In this order a position that is not a number takes the first entry.
        const __m128i entries = _mm_cvttps_epi32(
            _mm_min_ps(_mm_max_ps(exact, _mm_setzero_ps()), _mm_set1_ps(Gradient::lookupLength - 1)));
        const auto color = [this](int entry) {
            return std::bit_cast<int>(table[static_cast<std::size_t>(entry)]);
        };
        // Entries are at most 255, so the low word of each 32-bit lane holds the whole index.
        return WidePixels::widen(
            _mm_setr_epi32(color(_mm_extract_epi16(entries, 0)), color(_mm_extract_epi16(entries, 2)),
                           color(_mm_extract_epi16(entries, 4)), color(_mm_extract_epi16(entries, 6))));
    }

    void paintRun(ColorRgba8* row, int x1, int x2, int y, int opacity) const {
        if (opacity == 0)
            return;
        changePixels(row, x1, x2, [this, y, opacities = repeatWord(opacity)](__m128i pixels, int x) {
            return paint(pixels, colorsAt(x, y), opacities);
        });
    }

private:
    // Gives places in the table before clamping. A linear gradient from (0, 0) to (100, 0) has a
    // step of 2.56 per pixel, so column 50 takes entry 128, and column 100 reaches 256 and is
    // clamped to 255.
    [[nodiscard]] __m128 positions(__m128 dx, float dy) const {
        const auto project = [=](FloatPoint step) { return dx * step.x + dy * step.y; };
        if constexpr (std::same_as<Fill, LinearFill>) {
            return project(fill.step);
        } else {
            const __m128 along = project(fill.stepAlong);
            const __m128 across = project(fill.stepAcross);
            return _mm_sqrt_ps(along * along + across * across);
        }
    }

    // Declared before `table`, whose initialiser reads it. Swapping the two would read `fill`
    // before it is set.
    Fill fill;
    const Gradient::LookupTable& table;
};

template <>
class Painter<SolidFill> {
public:
    explicit Painter(const SolidFill& fill)
        : colors{WidePixels::widen(repeatPixel(fill.color))}, alpha{fill.color.a} {}

    [[nodiscard]] WidePixels colorsAt(int, int) const { return colors; }

    void paintRun(ColorRgba8* row, int x1, int x2, int, int opacity) const {
        if (opacity <= invisibleOpacity)
            return;
        // Needs an opaque colour as well as a nearly full opacity, as the pixels underneath are
        // then overwritten unread by the blend.
        if (alpha == 255 && opacity >= opaqueOpacity)
            return changePixels(row, x1, x2, [solid = colors.narrow()](__m128i, int) { return solid; });

        // Colour and opacity are constant over the run, so the weighted colour is worked out once.
        // Inverting the weights gives 65535 minus each, the share of the old pixel that stays.
        const __m128i weights = weightsOf(colors, repeatWord(opacity));
        changePixels(row, x1, x2, [added = colors.scaled(weights), kept = ~weights](__m128i pixels, int) {
            return (WidePixels::widen(pixels).scaled(kept) + added).narrow();
        });
    }

private:
    WidePixels colors;
    std::uint8_t alpha;
};

template <typename Fill, typename Rule>
[[gnu::flatten]] void fillSpan(const void* fill, CoverageRow& coverage, ImageView<ColorRgba8> rows,
                               int topY) {
    // The cast is right only because each `SpanFiller` constructor pairs a fill with routines made
    // for its type. A new fill has to keep to that.
    const Painter<Fill> painter{*static_cast<const Fill*>(fill)};
    // The areas hold for all the rows, but colours are fetched for each one, since a gradient
    // changes with `y`. `topY` makes the row absolute for the gradient, while `rows` is indexed
    // from 0.
    const auto paintGroup = [&](int x, __m128i areas) {
        const __m128i opacities = Rule::opacities(areas);
        for (int y = 0; y < rows.height; ++y) {
            const __m128i pixels = loadPixels(&rows.at(x, y), rows.width - x);
            storePixels(&rows.at(x, y), rows.width - x,
                        paint(pixels, painter.colorsAt(x, topY + y), opacities));
        }
    };
    const auto paintRun = [&](int x1, int x2, int area) {
        for (int y = 0; y < rows.height; ++y)
            painter.paintRun(rows.row(y), x1, x2, topY + y, Rule::opacity(area));
    };
    coverage.consume(rows.width, paintGroup, paintRun);
}

constexpr auto fillSpanSolidNonZero = fillSpan<SolidFill, NonZero>;
constexpr auto fillSpanSolidEvenOdd = fillSpan<SolidFill, EvenOdd>;
constexpr auto fillSpanLinearNonZero = fillSpan<LinearFill, NonZero>;
constexpr auto fillSpanLinearEvenOdd = fillSpan<LinearFill, EvenOdd>;
constexpr auto fillSpanEllipticalNonZero = fillSpan<EllipticalFill, NonZero>;
constexpr auto fillSpanEllipticalEvenOdd = fillSpan<EllipticalFill, EvenOdd>;

} // namespace

// Stores the fill's address, so the fill must outlive the filler.
SpanFiller::SpanFiller(const SolidFill& solid, WindingRule rule)
    : fill{&solid}, routine{rule == WindingRule::nonZero ? fillSpanSolidNonZero : fillSpanSolidEvenOdd} {}

SpanFiller::SpanFiller(const LinearFill& linear, WindingRule rule)
    : fill{&linear}, routine{rule == WindingRule::nonZero ? fillSpanLinearNonZero : fillSpanLinearEvenOdd} {}

SpanFiller::SpanFiller(const EllipticalFill& elliptical, WindingRule rule)
    : fill{&elliptical}, routine{rule == WindingRule::nonZero ? fillSpanEllipticalNonZero
                                                              : fillSpanEllipticalEvenOdd} {}

} // namespace zandrel
