/*
 * Converts rows of pixels by passing each through at most two steps, into an intermediate format
 * and out of it. The steps are templates instantiated per pair of formats and collected in two
 * tables, one for each intermediate format, from which `convertersFor` picks at run time.
 * `convertRows` drives them: it copies equal formats, takes a single step when either side already
 * is the intermediate format, and otherwise goes through the caller's scratch row.
 */
#include "mosaro/scanline.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <emmintrin.h>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

namespace mosaro {
namespace {

// The sample depth serves as an index into the tuple, so the enumerators of `SampleDepth` must
// keep the order 8 bits, 16 bits, float.
template <PixelFormat format>
using SampleOf = std::tuple_element_t<static_cast<std::size_t>(sampleDepth(format)),
                                      std::tuple<std::uint8_t, std::uint16_t, float>>;

template <typename Sample>
constexpr Sample fullScale = std::is_integral_v<Sample> ? std::numeric_limits<Sample>::max() : 1;

float saturate(float sample) {
    const float positive = sample > 0 ? sample : 0; // NaN compares false.
    return positive < 1 ? positive : 1;
}

// Adding a half and cutting off the fraction rounds to nearest for values from 0 up: 0.5 of full
// scale in 8 bits is 127.5 and becomes 128. Full scale itself stays put, as 255.5 is cut to 255.
template <typename To>
To roundToSample(float scaled) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative.
    return static_cast<To>(static_cast<int>(scaled + 0.5f));
}

template <typename To, typename From>
To convertSample(From sample) {
    if constexpr (std::is_same_v<To, From>) {
        return sample;
    } else if constexpr (std::is_same_v<To, float>) {
        return static_cast<float>(sample) / fullScale<From>;
    } else {
        // Only float samples may come here. An integer would be taken for a fraction of 1, and all
        // but 0 would end at full scale; the tables pair no two different integer types.
        return roundToSample<To>(saturate(sample) * fullScale<To>);
    }
}

// Reads three samples, so the source must have colour. It does, because a grey target is not an
// intermediate format and the source therefore is one.
template <typename To, typename From>
To greyOf(const From* rgb) {
    if constexpr (std::is_integral_v<From>) {
        return rgb[0];
    } else if constexpr (std::is_same_v<To, float>) {
        return (rgb[0] + rgb[1] + rgb[2]) / 3;
    } else {
        // Each sample is saturated before the sum, so that an overbright channel cannot make up
        // for dark ones: (2, 0, 0) gives 85 in 8 bits, not 170.
        const float sum = saturate(rgb[0]) + saturate(rgb[1]) + saturate(rgb[2]);
        return roundToSample<To>(sum * fullScale<To> / 3);
    }
}

/// One of the two formats is an intermediate one. Kept plain, for the compiler to vectorise.
template <PixelFormat from, PixelFormat to>
void convertRow(const std::uint8_t* __restrict source, std::uint8_t* __restrict target, int pixelCount) {
    using From = SampleOf<from>;
    using To = SampleOf<to>;
    const auto* in = reinterpret_cast<const From*>(source);
    auto* out = reinterpret_cast<To*>(target);
    for (int x = 0; x < pixelCount; ++x, in += channelCount(from), out += channelCount(to)) {
        if constexpr (hasColour(to)) {
            for (int channel = 0; channel < 3; ++channel) {
                // A grey source has one sample to give, which goes to all three channels.
                out[channel] = convertSample<To>(in[hasColour(from) ? channel : 0]);
            }
        } else {
            out[0] = greyOf<To>(in);
        }
        if constexpr (hasAlpha(to)) {
            // Alpha is the last channel of either format. A source without it yields opaque
            // pixels.
            out[channelCount(to) - 1] =
                hasAlpha(from) ? convertSample<To>(in[channelCount(from) - 1]) : fullScale<To>;
        }
    }
}

/// For the common 8-bit cases, which the compiler leaves scalar: `step` turns a vector of source
/// bytes into one that starts with four target pixels.
template <PixelFormat from, PixelFormat to, __m128i (*step)(__m128i)>
void convertRowByFours(const std::uint8_t* source, std::uint8_t* target, int pixelCount) {
    constexpr int narrowest = std::min(bytesPerPixel(from), bytesPerPixel(to));
    // Each turn loads and stores 16 whole bytes, so both rows must have that many left. From rgb8
    // to rgba8 this takes 6 pixels (18 bytes), since 5 have only 15.
    for (; pixelCount * narrowest >= int{sizeof(__m128i)}; pixelCount -= 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(target),
                         step(_mm_loadu_si128(reinterpret_cast<const __m128i*>(source))));
        source += 4 * bytesPerPixel(from);
        // For rgb8 this moves on by 12 of the 16 bytes written. The next turn or `convertRow`
        // overwrites the other four, which still lie within the row.
        target += 4 * bytesPerPixel(to);
    }
    convertRow<from, to>(source, target, pixelCount);
}

// Alpha is the top byte of each little-endian 32-bit pixel. The OR sets all its bits, so callers
// may leave anything there.
__m128i opaque(__m128i pixels) {
    return _mm_or_si128(pixels, _mm_set1_epi32(0xFF << 24));
}

__m128i greyToRgba(__m128i grey) {
    const __m128i doubled = _mm_unpacklo_epi8(grey, grey);
    return opaque(_mm_unpacklo_epi16(doubled, doubled));
}

// Shifts of 3, 6 and 9 bytes bring the later pixels to the bottom, and the unpacking lines up four
// 32-bit lanes. The fourth byte of each is a stray one until `opaque` fills it.
__m128i rgbToRgba(__m128i rgb) {
    return opaque(_mm_unpacklo_epi64(_mm_unpacklo_epi32(rgb, _mm_srli_si128(rgb, 3)),
                                     _mm_unpacklo_epi32(_mm_srli_si128(rgb, 6), _mm_srli_si128(rgb, 9))));
}

// Each 64-bit half first closes up its two pixels into 6 bytes. The upper half's 6 bytes then move
// down to follow the lower's, giving 12 bytes of colour and 4 zeros.
__m128i rgbaToRgb(__m128i rgba) {
    const __m128i colour = _mm_set1_epi64x(0xFF'FFFF);
    const __m128i second = _mm_and_si128(_mm_srli_epi64(rgba, 32), colour);
    const __m128i pairs = _mm_or_si128(_mm_and_si128(rgba, colour), _mm_slli_epi64(second, 24));
    return _mm_or_si128(_mm_move_epi64(pairs), _mm_slli_si128(_mm_srli_si128(pairs, 8), 6));
}

struct RowConverters {
    using Function = void (*)(const std::uint8_t*, std::uint8_t*, int);
    Function toIntermediate;
    Function fromIntermediate;
};

using enum PixelFormat;

/// By channel count.
constexpr std::array<RowConverters, 4> viaRgba8{{
    {convertRowByFours<grey8, rgba8, greyToRgba>, convertRow<rgba8, grey8>},
    {convertRow<greyAlpha8, rgba8>, convertRow<rgba8, greyAlpha8>},
    {convertRowByFours<rgb8, rgba8, rgbToRgba>, convertRowByFours<rgba8, rgb8, rgbaToRgb>},
    {convertRow<rgba8, rgba8>, convertRow<rgba8, rgba8>},
}};

/// By format.
constexpr auto viaRgbaF32 = []<int... index>(std::integer_sequence<int, index...>) {
    return std::array{
        RowConverters{convertRow<PixelFormat{index}, rgbaF32>, convertRow<rgbaF32, PixelFormat{index}>}...};
}
(std::make_integer_sequence<int, pixelFormatCount>{});

// The rgba8 table is indexed by channel count alone, so a deeper format passed with it would have
// its bytes read as 8-bit samples.
RowConverters convertersFor(PixelFormat format, PixelFormat intermediate) {
    return intermediate == rgba8 ? viaRgba8[channelCount(format) - 1] : viaRgbaF32[formatIndex(format)];
}

} // namespace

PixelFormat intermediateFormat(PixelFormat source, PixelFormat target) {
    const bool both8Bit =
        sampleDepth(source) == SampleDepth::bits8 && sampleDepth(target) == SampleDepth::bits8;
    return both8Bit ? PixelFormat::rgba8 : PixelFormat::rgbaF32;
}

void convertToIntermediate(PixelFormat sourceFormat, const std::uint8_t* source, PixelFormat intermediate,
                           std::uint8_t* target, int pixelCount) {
    convertersFor(sourceFormat, intermediate).toIntermediate(source, target, pixelCount);
}

void convertFromIntermediate(PixelFormat intermediate, const std::uint8_t* source, PixelFormat targetFormat,
                             std::uint8_t* target, int pixelCount) {
    convertersFor(targetFormat, intermediate).fromIntermediate(source, target, pixelCount);
}

void convertRows(Rows<const std::uint8_t> source, Rows<std::uint8_t> target, int width, int rowCount,
                 std::uint8_t* scratchRow) {
    const PixelFormat intermediate = intermediateFormat(source.format, target.format);
    for (std::ptrdiff_t y = 0; y < rowCount; ++y) {
        const std::uint8_t* const in = source.first + y * source.pitch;
        std::uint8_t* const out = target.first + y * target.pitch;
        // Must be tested first: rgba8 to rgba8 would also match the branches below.
        if (source.format == target.format) {
            std::copy_n(in, width * bytesPerPixel(source.format), out);
        } else if (source.format == intermediate) {
            convertFromIntermediate(intermediate, in, target.format, out, width);
        } else if (target.format == intermediate) {
            convertToIntermediate(source.format, in, intermediate, out, width);
        } else {
            convertToIntermediate(source.format, in, intermediate, scratchRow, width);
            convertFromIntermediate(intermediate, scratchRow, target.format, out, width);
        }
    }
}

} // namespace mosaro
