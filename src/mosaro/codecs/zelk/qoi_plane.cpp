#include "mosaro/codecs/zelk/op_bits.h"
#include "mosaro/codecs/zelk/zelk_codecs.h"

namespace mosaro {
namespace {

// The first nibble of each op's range. Below them lie the small differences.
constexpr int opDifference = 0x8;
constexpr int opLiteral = 0xA; // The next nibble, 0xB, changes alpha.
constexpr int opShortRun = 0xC;
constexpr int opLongRun = 0xF;

/// Only the low eight bits of each value count.
struct Pixel {
    int grey = 0;
    int alpha = 255;
};

class PixelReader {
public:
    explicit PixelReader(std::span<const std::uint8_t> ops) : bits{ops} {}

    int previousGrey() const { return pixel.grey; }

    Pixel next(int greyAbove) {
        if (run > 0) {
            --run;
            return pixel;
        }
        const Pixel decoded = decodePixel((pixel.grey + greyAbove + 1) >> 1);
        if (bits.overran()) {
            run = endlessRun;
        } else {
            pixel = {decoded.grey & 255, decoded.alpha & 255};
        }
        return pixel;
    }

private:
    Pixel decodePixel(int predicted) {
        int alpha = pixel.alpha;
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
                run = op == opLongRun ? readLongRun() : op - opShortRun;
                return {pixel.grey, alpha};
            }
            const int step = bits.read(4);
            if (step == 0) {
                return {bits.read(8), bits.read(8)};
            }
            alpha = pixel.alpha + step - 8;
        }
    }

    int readLongRun() {
        const int length = bits.read(8);
        return length == 255 ? endlessRun : length + 3;
    }

    OpBits bits;
    Pixel pixel;
    int run = 0;
};

} // namespace

HeapBlock decodeQoiPlane(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels) {
    const auto channels = static_cast<std::size_t>(outputChannels);
    const std::size_t rowBytes = info.width * channels;
    const std::size_t size = rowBytes * info.height;
    HeapBlock block = allocateBlock(size);
    if (!block) {
        return nullptr;
    }
    std::uint8_t* const out = block.get();
    PixelReader reader{ops};
    for (std::size_t i = 0; i < size; i += channels) {
        const Pixel pixel = reader.next(i < rowBytes ? reader.previousGrey() : out[i - rowBytes]);
        out[i] = static_cast<std::uint8_t>(pixel.grey);
        if (channels == 2) {
            out[i + 1] = static_cast<std::uint8_t>(pixel.alpha);
        }
    }
    return block;
}

} // namespace mosaro
