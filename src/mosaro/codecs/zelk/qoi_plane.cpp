#include "mosaro/codecs/zelk/op_bits.h"
#include "mosaro/codecs/zelk/zelk_codecs.h"

#include <algorithm>

namespace mosaro {
namespace {

// The first nibble of each op's range. Below them lie the small differences.
constexpr int opDifference = 0x8;
constexpr int opLiteral = 0xA; // The next nibble, 0xB, changes alpha.
constexpr int opShortRun = 0xC;
constexpr int opLongRun = 0xF;

/// A pixel, whose values count modulo 256, and how many more like it follow.
struct Stretch {
    int grey = 0;
    int alpha = 255;
    int repeats = 0;
};

int readLongRun(OpBits& bits) {
    const int length = bits.read(8);
    return length == 255 ? endlessRun : length + 3;
}

[[gnu::always_inline]] inline Stretch readStretch(OpBits& bits, const Stretch& previous, int predicted) {
    int alpha = previous.alpha;
    for (;;) {
        bits.startOp();
        const int op = bits.read(4);
        if (op < opDifference) {
            return {predicted + op - 4, alpha};
        }
        if (op < opLiteral) {
            return {predicted + ((op & 1) << 4 | bits.read(4)) - 16, alpha};
        }
        if (op == opLiteral) {
            return {bits.read(8), alpha};
        }
        if (op >= opShortRun) {
            return {previous.grey, alpha, op == opLongRun ? readLongRun(bits) : op - opShortRun};
        }
        // Alpha steps do not add up: each starts from the previous pixel. A step of 0 marks two literals.
        const int step = bits.read(4);
        if (step == 0) {
            return {bits.read(8), bits.read(8)};
        }
        alpha = previous.alpha + step - 8;
    }
}

/// Grey lies in a pixel's low byte, and alpha in its high byte if it has one.
template <typename Pixel>
HeapBlock decodePixels(std::span<const std::uint8_t> ops, const ZelkInfo& info) {
    const std::size_t width = info.width;
    const std::size_t count = width * info.height;
    HeapBlock block = allocateBlock(count * sizeof(Pixel));
    if (!block) {
        return nullptr;
    }
    auto* const pixels = reinterpret_cast<Pixel*>(block.get());
    OpBits bits{ops};
    Stretch last;
    for (std::size_t i = 0; i < count;) {
        const int above = i < width ? last.grey : pixels[i - width] & 255;
        const Stretch next = readStretch(bits, last, (last.grey + above + 1) >> 1);
        last = bits.overran() ? Stretch{last.grey, last.alpha, endlessRun}
                              : Stretch{next.grey & 255, next.alpha & 255, next.repeats};
        const auto pixel = static_cast<Pixel>(last.alpha << 8 | last.grey);
        pixels[i++] = pixel;
        if (last.repeats > 0) {
            const std::size_t repeats = std::min<std::size_t>(last.repeats, count - i);
            std::fill_n(pixels + i, repeats, pixel);
            i += repeats;
        }
    }
    return block;
}

} // namespace

HeapBlock decodeQoiPlane(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels) {
    return outputChannels == 1 ? decodePixels<std::uint8_t>(ops, info)
                               : decodePixels<std::uint16_t>(ops, info);
}

} // namespace mosaro
