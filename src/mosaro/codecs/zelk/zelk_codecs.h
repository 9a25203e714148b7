/// The three codecs of ZELK op streams.
///
/// Each decodes in one pass with one allocation and answers gapless top-down rows of
/// `outputChannels` channels, or an empty block when the heap refuses. None reads outside `ops`:
/// pixels that the ops do not reach, for whatever reason, repeat the last one that they did.
#pragma once

#include "mosaro/codecs/zelk/zelk.h"

#include <limits>

namespace mosaro {

/// A run that outlasts any image.
inline constexpr int endlessRun = std::numeric_limits<int>::max();

/// A header that has passed its checks.
struct ZelkInfo {
    std::size_t width;
    std::size_t height;
    int channels;
    int bitDepth;
    int colorspace; ///< Carried, not interpreted.
    ZelkCompression compression;
    Resolution resolution;
};

/// 8 bits, 3 or 4 channels in and out. Byte ops over a median-edge predictor and a colour cache.
HeapBlock decodeQoi2Avg(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels);

/// 8 bits, 1 or 2 channels in and out. Nibble ops over the mean of the left and upper neighbours.
HeapBlock decodeQoiPlane(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels);

/// 10 bits, 1 to 4 channels in and out, as 16-bit samples. Bit ops over the same mean.
HeapBlock decodeQoi10b(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels);

} // namespace mosaro
