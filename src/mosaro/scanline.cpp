#include "mosaro/scanline.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

namespace mosaro {
namespace {

template <PixelFormat format>
using SampleOf = std::tuple_element_t<static_cast<std::size_t>(sampleDepth(format)),
                                      std::tuple<std::uint8_t, std::uint16_t, float>>;

template <typename Sample>
constexpr Sample fullScale = std::is_integral_v<Sample> ? std::numeric_limits<Sample>::max() : 1;

float saturate(float sample) {
    const float positive = sample > 0 ? sample : 0; // NaN compares false.
    return positive < 1 ? positive : 1;
}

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
        return roundToSample<To>(saturate(sample) * fullScale<To>);
    }
}

template <typename To, typename From>
To greyOf(const From* rgb) {
    if constexpr (std::is_integral_v<From>) {
        return rgb[0];
    } else if constexpr (std::is_same_v<To, float>) {
        return (rgb[0] + rgb[1] + rgb[2]) / 3;
    } else {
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
                out[channel] = convertSample<To>(in[hasColour(from) ? channel : 0]);
            }
        } else {
            out[0] = greyOf<To>(in);
        }
        if constexpr (hasAlpha(to)) {
            out[channelCount(to) - 1] =
                hasAlpha(from) ? convertSample<To>(in[channelCount(from) - 1]) : fullScale<To>;
        }
    }
}

struct RowConverters {
    using Function = void (*)(const std::uint8_t*, std::uint8_t*, int);
    Function toIntermediate;
    Function fromIntermediate;
};

template <PixelFormat intermediate, PixelFormat... formats>
constexpr std::array<RowConverters, sizeof...(formats)> convertersVia{
    RowConverters{convertRow<formats, intermediate>, convertRow<intermediate, formats>}...};

RowConverters convertersFor(PixelFormat format, PixelFormat intermediate) {
    using enum PixelFormat;
    if (intermediate == rgba8) {
        return convertersVia<rgba8, grey8, greyAlpha8, rgb8, rgba8>[static_cast<std::size_t>(
            channelCount(format) - 1)];
    }
    return convertersVia<rgbaF32, grey8, grey16, greyF32, greyAlpha8, greyAlpha16, greyAlphaF32, rgb8, rgb16,
                         rgbF32, rgba8, rgba16, rgbaF32>[static_cast<std::size_t>(formatIndex(format))];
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
