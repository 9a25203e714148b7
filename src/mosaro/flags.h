/// The flag words with which a caller asks for a kind of pixel and a layout in memory:
///
///     wantRgb | wantAlpha | want8Bit | storeTopDown | storeContiguous
#pragma once

#include "mosaro/pixel_format.h"

#include <cstdint>

namespace mosaro {

/// Constraints on pixel storage. The low nine bits hold a `StoragePadding`.
enum class StorageFlags : std::uint16_t {
    storeBottomUp = 0x200, ///< Negative pitch. Wins over `storeTopDown`.
    storeTopDown = 0x400,
    storeContiguous = 0x800, ///< No gap between rows or layers.
};

/// What decoded pixels should be. The low sixteen bits are `StorageFlags`.
enum class DecodeFlags : std::int32_t {
    wantGrey = 0x10000,
    wantAlpha = 0x20000,
    wantNoAlpha = 0x40000,
    wantRgb = 0x80000,
    want8Bit = 0x100000,
    want16Bit = 0x200000,
    wantFloat32 = 0x400000,
};

using enum StorageFlags;
using enum DecodeFlags;

constexpr StorageFlags operator|(StorageFlags a, StorageFlags b) {
    return static_cast<StorageFlags>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr DecodeFlags operator|(DecodeFlags a, DecodeFlags b) {
    return DecodeFlags{static_cast<int>(a) | static_cast<int>(b)};
}

constexpr DecodeFlags operator|(DecodeFlags a, StorageFlags b) {
    return a | DecodeFlags{static_cast<int>(b)};
}

template <typename Flags>
constexpr bool hasAll(Flags flags, Flags wanted) {
    return (flags | wanted) == flags;
}

constexpr StorageFlags storageFlagsOf(DecodeFlags flags) {
    return static_cast<StorageFlags>(static_cast<int>(flags) & 0xFFFF);
}

/// Room around the rows, for routines that work in groups of pixels or read neighbours.
struct StoragePadding {
    int widthMultipleLog2 = 0; ///< 0 to 3: a row can be processed in groups of 1 << n pixels.
    int trailingLog2 = 0;      ///< 0 to 3: (1 << n) - 1 pixels follow each row.
    int alignmentLog2 = 0;     ///< 0 to 7: first pixel and pitch are multiples of 1 << n bytes.
    int border = 0;            ///< 0 to 3 addressable pixels on every side of every layer.

    static constexpr StoragePadding of(StorageFlags flags) {
        const int bits = static_cast<int>(flags);
        return {bits & 3, (bits >> 2) & 3, (bits >> 4) & 7, (bits >> 7) & 3};
    }

    constexpr StorageFlags flags() const {
        return static_cast<StorageFlags>(widthMultipleLog2 | trailingLog2 << 2 | alignmentLog2 << 4 |
                                         border << 7);
    }
};

/// Whether storage that meets the constraints `met` also meets `wanted`.
bool storageSuits(StorageFlags met, StorageFlags wanted);

/// Whether the word asks for two things that exclude each other.
bool isContradictory(DecodeFlags flags);

/// The format that an image decoded as `format` must be converted to; none for a contradictory word.
PixelFormat applyDecodeFlags(PixelFormat format, DecodeFlags flags);

/// 1 to 4 when the word settles both colour and alpha, else 0, which stands for the file's count.
int requestedChannelCount(DecodeFlags flags);

} // namespace mosaro
