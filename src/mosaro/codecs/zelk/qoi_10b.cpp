/*
 * Decodes a bit-packed stream of 10-bit ops into 16-bit samples. A pixel comes from a run, a
 * literal or a delta on a prediction, which past the first row averages the previous pixel with
 * the one above. For that the 10-bit colours of the last row are kept in a working row, apart from
 * the output, which may have fewer channels and holds widened samples. The reader carries the
 * previous pixel and the run from call to call, so pixels have to be decoded in raster order.
 */
#include "mosaro/codecs/zelk/op_bits.h"
#include "mosaro/codecs/zelk/zelk_codecs.h"

namespace mosaro {
namespace {

constexpr unsigned sampleBits = 10;
constexpr int sampleMask = (1 << sampleBits) - 1;

// Where each op's range starts, going by its first eight bits. Below them: prefix 0, a small delta.
constexpr int opTinyDelta = 0b1000'0000;
constexpr int opMediumDelta = 0b1100'0000;
constexpr int opLargeDelta = 0b1110'0000;
constexpr int opSmallAlpha = 0b1110'1000;
constexpr int opRun = 0b1111'0000;
constexpr int opLargeAlpha = 0b1111'1000;
constexpr int opGreyLiteral = 0xFC;
constexpr int opLiteralWithAlpha = 0xFE;
constexpr int opEndOfImage = 0xFF;

struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
};

struct Pixel {
    Colour colour;
    int alpha = sampleMask;
};

/// The working row's form of a colour.
struct StoredColour {
    std::uint16_t red, green, blue;
};

class PixelReader {
public:
    PixelReader(std::span<const std::uint8_t> ops, bool isGreyFile) : bits{ops}, isGrey{isGreyFile} {}

    /// `above` is null in the first row.
    Pixel next(const StoredColour* above) {
        if (run > 0) {
            --run;
            return pixel;
        }
        const auto [colour, alpha] = decodePixel(predict(above));
        // An op cut off by the end of the data is dropped along with any run it set, and the last
        // whole pixel is repeated instead.
        if (bits.overran()) {
            run = endlessRun;
        } else {
            // Sums wrap at 10 bits: 1020 + 9 becomes 5, and -3 becomes 1021.
            pixel = {{colour.red & sampleMask, colour.green & sampleMask, colour.blue & sampleMask},
                     alpha & sampleMask};
        }
        return pixel;
    }

private:
    Colour predict(const StoredColour* above) const {
        // At the start of a later row this is still the last pixel of the row before.
        const Colour& left = pixel.colour;
        if (above == nullptr) {
            return left;
        }
        // Halves round up: 100 and 103 predict 102.
        return {(left.red + above->red + 1) >> 1, (left.green + above->green + 1) >> 1,
                (left.blue + above->blue + 1) >> 1};
    }

    Pixel decodePixel(const Colour& predicted) {
        int alpha = pixel.alpha;
        // An alpha op yields no pixel but changes the alpha for the op that follows, so the loop
        // goes on. Past the end the bits are zero, which reads as a tiny delta and ends it.
        for (;;) {
            bits.startOp();
            const int op = bits.peek(8);
            if (op < opSmallAlpha) {
                return {readDelta(op, predicted), alpha};
            }
            if (op >= opGreyLiteral) {
                bits.skip(8);
                return readLiteral(op, alpha);
            }
            if (op >= opRun && op < opLargeAlpha) {
                bits.skip(5);
                run = bits.read(3);
                // The count leaves out this pixel, so 3 makes 4 pixels. A field of 7 is extended
                // by eight more bits, up to 7 + 255 = 262.
                run += run == 7 ? bits.read(8) : 0;
                return {pixel.colour, alpha};
            }
            const bool isLarge = op >= opLargeAlpha;
            bits.skip(isLarge ? 6 : 5);
            alpha = (alpha + bits.readSigned(isLarge ? 8 : 5)) & sampleMask;
        }
    }

    Colour readDelta(int op, const Colour& predicted) {
        if (op < opTinyDelta) {
            return readDeltaFields(1, 5, predicted);
        }
        if (op < opMediumDelta) {
            return readDeltaFields(2, 4, predicted);
        }
        return op < opLargeDelta ? readDeltaFields(3, 7, predicted) : readDeltaFields(5, 9, predicted);
    }

    /// The fields for red and blue are one bit narrower than the base delta that all three share.
    Colour readDeltaFields(unsigned prefixBits, unsigned baseBits, const Colour& predicted) {
        bits.skip(prefixBits);
        const int base = bits.readSigned(baseBits);
        // A base of -3 with a red field of 2 changes red by -1 and green by -3. Grey files hold
        // the base alone, so their three samples stay equal.
        const int red = isGrey ? 0 : bits.readSigned(baseBits - 1);
        const int blue = isGrey ? 0 : bits.readSigned(baseBits - 1);
        return {predicted.red + base + red, predicted.green + base, predicted.blue + base + blue};
    }

    Pixel readLiteral(int op, int alpha) {
        if (op == opEndOfImage) {
            run = endlessRun;
            return pixel;
        }
        const int first = bits.read(sampleBits);
        // Braces evaluate from left to right, which keeps the reads in the order red, green, blue.
        const Colour colour = isGrey || op == opGreyLiteral
                                  ? Colour{first, first, first}
                                  : Colour{first, bits.read(sampleBits), bits.read(sampleBits)};
        return {colour, op == opLiteralWithAlpha ? bits.read(sampleBits) : alpha};
    }

    OpBits bits;
    bool isGrey;
    Pixel pixel;
    int run = 0;
};

std::uint16_t widen(int sample) {
    // Repeats the top bits at the bottom to reach the full range: 1023 gives 65472 + 63 = 65535,
    // and 0 stays 0.
    return static_cast<std::uint16_t>(sample << 6 | sample >> 4);
}

std::uint16_t* storePixel(std::uint16_t* out, const Pixel& pixel, int channels) {
    *out++ = widen(pixel.colour.red);
    if (channels >= 3) {
        *out++ = widen(pixel.colour.green);
        *out++ = widen(pixel.colour.blue);
    }
    // Two and four channels end with alpha; with one or two, red alone stands for the colour.
    if (channels % 2 == 0) {
        *out++ = widen(pixel.alpha);
    }
    return out;
}

} // namespace

HeapBlock decodeQoi10b(std::span<const std::uint8_t> ops, const ZelkInfo& info, int outputChannels) {
    const std::size_t width = info.width;
    const std::size_t outputBytes =
        width * info.height * static_cast<std::size_t>(outputChannels) * sizeof(std::uint16_t);
    // One allocation serves both: the working row lies behind the output and remains as a spare
    // tail of the returned block.
    HeapBlock block = allocateBlock(outputBytes + width * sizeof(StoredColour));
    if (!block) {
        return nullptr;
    }
    auto* out = reinterpret_cast<std::uint16_t*>(block.get());
    // From x on, it still holds the row above.
    auto* const workingRow = reinterpret_cast<StoredColour*>(&block[outputBytes]);
    PixelReader reader{ops, info.channels <= 2};
    for (std::size_t y = 0; y < info.height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const Pixel pixel = reader.next(y > 0 ? &workingRow[x] : nullptr);
            workingRow[x] = {static_cast<std::uint16_t>(pixel.colour.red),
                             static_cast<std::uint16_t>(pixel.colour.green),
                             static_cast<std::uint16_t>(pixel.colour.blue)};
            out = storePixel(out, pixel, outputChannels);
        }
    }
    return block;
}

} // namespace mosaro
