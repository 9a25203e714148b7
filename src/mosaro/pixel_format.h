/// The twelve pixel formats: four channel layouts at three sample depths.
///
/// Channels lie in the order of the name. Integer samples are unsigned and in the machine's byte
/// order; float samples run nominally from 0 to 1.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace mosaro {

enum class PixelFormat : std::int32_t {
    none = -1,
    grey8,
    grey16,
    greyF32,
    greyAlpha8,
    greyAlpha16,
    greyAlphaF32,
    rgb8,
    rgb16,
    rgbF32,
    rgba8,
    rgba16,
    rgbaF32,
};

enum class SampleDepth { bits8, bits16, float32 };

inline constexpr int sampleDepthCount = 3;
inline constexpr int pixelFormatCount = 12;

/// 0 to 11. Stops the process for anything but a real format, and so does everything below.
constexpr int formatIndex(PixelFormat format) {
    if (format < PixelFormat::grey8 || format > PixelFormat::rgbaF32) {
        std::abort();
    }
    return static_cast<int>(format);
}

constexpr PixelFormat makePixelFormat(int channels, SampleDepth depth) {
    return PixelFormat{(channels - 1) * sampleDepthCount + static_cast<int>(depth)};
}

constexpr int channelCount(PixelFormat format) {
    return formatIndex(format) / sampleDepthCount + 1;
}

constexpr SampleDepth sampleDepth(PixelFormat format) {
    return SampleDepth{formatIndex(format) % sampleDepthCount};
}

constexpr int bytesPerPixel(PixelFormat format) {
    return channelCount(format) << static_cast<int>(sampleDepth(format));
}

constexpr bool hasColour(PixelFormat format) {
    return channelCount(format) >= 3;
}

constexpr bool hasAlpha(PixelFormat format) {
    return channelCount(format) % 2 == 0;
}

} // namespace mosaro
