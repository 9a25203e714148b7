/*
 * Turns a stream of byte ops into rows of 8-bit pixels. One RowReader serves the whole image,
 * because the current pixel, an unfinished run and the colour cache carry over from row to row.
 * Each row is decoded as 32-bit pixels into one of two scratch rows behind the output, converted
 * to its final place, and then kept as the upper neighbour of the next, so rows must be decoded
 * from the top down.
 */
#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/zelk/zelk_codecs.h"
#include "mosaro/scanline.h"

#include <algorithm>
#include <array>
#include <emmintrin.h>

namespace mosaro {
namespace {

// The first byte of each op's range. Below them lie the small deltas.
constexpr int opCached = 0x80;
// Two bytes hold 5 bits of green and 4 each of red and blue.
constexpr int opMediumDelta = 0xC0;
// Three bytes hold 7 bits of green and 6 each of red and blue.
constexpr int opLargeDelta = 0xE0;
constexpr int opAlpha = 0xE8;
constexpr int opShortRun = 0xF0;
constexpr int opLongRun = 0xF8;
constexpr int opGrey = 0xFC;
constexpr int opRgb = 0xFD;
constexpr int opRgba = 0xFE;
constexpr int opEndOfRow = 0xFF;

/// No pixel starts in the last four bytes.
constexpr std::ptrdiff_t longestOp = 5;

/// The bytes r, g, b, a in memory order.
using Rgba = std::uint32_t;
constexpr Rgba alphaMask = 0xFF00'0000;

// Masking wraps negative values: -1 becomes 255, which subtracts one in a bytewise addition. The
// alpha byte stays 0.
constexpr Rgba packColour(int red, int green, int blue) {
    return static_cast<Rgba>((red & 255) | (green & 255) << 8 | (blue & 255) << 16);
}

/// Red and blue are coded relative to the change of green.
constexpr Rgba packDelta(int green, int red, int blue) {
    return packColour(green + red, green, green + blue);
}

constexpr auto smallDeltas = [] {
    std::array<Rgba, opCached> deltas{};
    for (int op = 0; op < opCached; ++op) {
        // The bias makes red and blue lean towards zero: -1 to 2 around a falling green, -2 to 1
        // otherwise. Op 0x52 gives green +1, red 1 - 2 = -1 and blue 1 + 0 = +1.
        const int bias = op < 0x40 ? 1 : 2;
        deltas[op] = packDelta((op >> 4) - 4, (op >> 2 & 3) - bias, (op & 3) - bias);
    }
    return deltas;
}();

// Counts the op byte itself, and must match what decodePixel consumes.
constexpr int opLength(int op) {
    if (op >= opGrey) {
        return std::array{2, 4, 5, 1}[static_cast<std::size_t>(op - opGrey)];
    }
    if (op >= opLongRun || (op >= opMediumDelta && op < opLargeDelta)) {
        return 2;
    }
    return op >= opLargeDelta && op < opAlpha ? 3 : 1;
}

__m128i toVector(Rgba pixel) {
    return _mm_cvtsi32_si128(static_cast<int>(pixel));
}

/// The median of left, above and left + above - corner, for all channels at once.
__m128i predictMedianEdge(Rgba left, Rgba above, Rgba corner) {
    const __m128i low = _mm_min_epu8(toVector(left), toVector(above));
    const __m128i high = _mm_max_epu8(toVector(left), toVector(above));
    // Clamping the corner replaces a sort. With left 10 and above 20, corner 14 gives 30 - 14 =
    // 16, while corner 25 is clamped to 20 and gives 10. A sum that wraps past 255 wraps back in
    // the subtraction.
    const __m128i clamped = _mm_min_epu8(_mm_max_epu8(toVector(corner), low), high);
    return _mm_sub_epi8(_mm_add_epi8(low, high), clamped);
}

class RowReader {
public:
    explicit RowReader(std::span<const std::uint8_t> ops)
        : position{ops.data()}, end{ops.data() + ops.size()} {}

    /// `above` is null for the first row.
    void decodeRow(Rgba* __restrict row, const Rgba* __restrict above, int width) {
        for (int x = 0; x < width;) {
            if (run > 0) {
                // A run may cross the row's end; what is left of it opens the next row.
                const int count = std::min(run, width - x);
                std::fill_n(row + x, count, pixel);
                run -= count;
                x += count;
            } else {
                decodePixel(predict(above, x), width - x - 1);
                row[x++] = pixel;
            }
        }
    }

private:
    __m128i predict(const Rgba* above, int x) const {
        if (above == nullptr) {
            return toVector(pixel);
        }
        // Past column 0, `pixel` still equals the left neighbour.
        return x == 0 ? toVector(above[0]) : predictMedianEdge(pixel, above[x], above[x - 1]);
    }

    void decodePixel(__m128i predicted, int restOfRow) {
        // Five bytes in hand cover the longest op, so the branches below need no checks of their
        // own. Failure is lasting: alpha ops that fail leave `position` less than five bytes from
        // the end.
        if (end - position < longestOp || (isAlphaOp(*position) && !applyAlphaOps())) {
            run = endlessRun;
            return;
        }
        const int op = *position++;
        if (op < opCached) {
            addDelta(predicted, smallDeltas[static_cast<std::size_t>(op)]);
        } else if (op < opMediumDelta) {
            // A cached pixel brings its own alpha, overriding steps just applied, and takes no new
            // slot.
            pixel = cache[static_cast<std::size_t>(op - opCached)];
        } else if (op < opLargeDelta) {
            const int others = *position++;
            addDelta(predicted, packDelta((op & 31) - 16, (others >> 4) - 8, (others & 15) - 8));
        } else if (op < opAlpha) {
            const int fields = (op & 7) << 16 | position[0] << 8 | position[1];
            position += 2;
            addDelta(predicted, packDelta((fields >> 12) - 64, (fields >> 6 & 63) - 32, (fields & 63) - 32));
        } else if (op < opLongRun) {
            // Runs count the pixels after this one, so 0xF0 yields one pixel and 0xF7 eight.
            run = op - opShortRun;
        } else if (op < opGrey) {
            run = (op - opLongRun) << 8 | *position++;
        } else if (op == opEndOfRow) {
            run = restOfRow;
        } else {
            readLiteral(op);
        }
    }

    static bool isAlphaOp(int op) { return op >= opAlpha && op < opShortRun; }

    /// Changes nothing and answers false unless a whole op follows them.
    bool applyAlphaOps() {
        Rgba changed = pixel;
        for (; position != end && isAlphaOp(*position); ++position) {
            // Steps of -4 to 3 add up modulo 256, and the carry drops out of the word.
            changed += static_cast<Rgba>((*position & 7) - 4) << 24;
        }
        if (position == end || end - position < opLength(*position)) {
            return false;
        }
        pixel = changed;
        return true;
    }

    void readLiteral(int op) {
        if (op == opRgba) {
            // Must precede setColour, which keeps the alpha found in `pixel`.
            pixel = loadLittleEndian<Rgba>(position);
        }
        setColour(op >= opRgb ? packColour(position[0], position[1], position[2])
                              : packColour(position[0], position[0], position[0]));
        position += opLength(op) - 1;
    }

    void addDelta(__m128i predicted, Rgba delta) {
        setColour(static_cast<Rgba>(_mm_cvtsi128_si32(_mm_add_epi8(predicted, toVector(delta)))));
    }

    void setColour(Rgba colour) {
        pixel = (colour & ~alphaMask) | (pixel & alphaMask);
        // A ring of 64 slots: the 65th new colour overwrites slot 0. Runs and cached pixels do not
        // advance it.
        cache[newColours++ % cache.size()] = pixel;
    }

    const std::uint8_t* position;
    const std::uint8_t* end;
    Rgba pixel = alphaMask;
    int run = 0;
    std::size_t newColours = 0;
    std::array<Rgba, 64> cache{};
};

} // namespace

HeapBlock decodeQoi2Avg(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels) {
    const std::size_t rowBytes = info.width * static_cast<std::size_t>(outputChannels);
    // Rounded up to whole words, so that the scratch rows behind the output are aligned. A 5 by 1
    // image of 3 channels needs 15 bytes, thus 4 words, plus 10 words of scratch.
    const std::size_t outputWords = (rowBytes * info.height + sizeof(Rgba) - 1) / sizeof(Rgba);
    HeapBlock block = allocateBlock((outputWords + 2 * info.width) * sizeof(Rgba));
    if (!block) {
        return nullptr;
    }
    const auto width = static_cast<int>(info.width);
    Rgba* row = reinterpret_cast<Rgba*>(block.get()) + outputWords;
    Rgba* above = row + width;
    RowReader reader{ops};
    for (std::size_t y = 0; y < info.height; ++y) {
        reader.decodeRow(row, y > 0 ? above : nullptr, width);
        convertFromIntermediate(PixelFormat::rgba8, reinterpret_cast<const std::uint8_t*>(row),
                                makePixelFormat(outputChannels, SampleDepth::bits8), &block[y * rowBytes],
                                width);
        std::swap(row, above);
    }
    return block;
}

} // namespace mosaro
