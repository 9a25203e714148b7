/*
 * Turns pixels into the bit-packed ops of three codecs and picks the codec for a pixel format. A
 * caller hands over runs and differing pixels in scan order, then collects the bytes with
 * finish(). Unless a colour cache answers for the whole pixel, putPixel settles alpha first, by a
 * literal that ends the pixel or a step that a colour op must follow. Colour then goes out as a
 * wrapped difference from a prediction, or as a literal.
 */
#include "zelk/op_writer.h"

#include <array>

namespace mosaro::zelk {
namespace {

// Every op fills whole bytes, so the stream stays byte-aligned. A decoder must keep the same
// cache, updated by the same rule, for the indices to agree.
class Qoi2AvgWriter final : public OpWriter {
public:
    int longestRun() const override { return 1024; }

    void putRun(int length) override {
        if (length <= 8) {
            put(0xF0 + length - 1, 8);
        } else {
            put(0xF800 + length - 1, 16);
        }
    }

    void putPixel(const Pixel& pixel, const Neighbours& neighbours) override {
        const Delta delta = Delta::between(predict(neighbours), pixel, 8);
        const int alphaStep = wrapSigned(pixel.a - neighbours.previous.a, 8);
        const auto cacheIndex = std::ranges::find(cache, pixel) - cache.begin();
        // Where both take one byte, the delta repeats more often, which LZ4 turns to account.
        if (cacheIndex < std::ssize(cache) && !(alphaStep == 0 && isSmall(delta))) {
            put(0x80 + static_cast<int>(cacheIndex), 8);
            return;
        }
        // Overwrites the oldest entry once all 64 are taken. A colour already held is stored again
        // when its small delta was preferred to the index.
        cache[newColours++ % cache.size()] = pixel;
        if (!fitsSigned(alphaStep, 3)) {
            putLiteral(0xFE, {pixel.r, pixel.g, pixel.b, pixel.a});
            return;
        }
        if (alphaStep != 0) {
            // Steps -4 to 3 map to 0xE8 to 0xEF. Alpha wraps, so 255 to 0 is a step of 1.
            put(0xE8 + alphaStep + 4, 8);
        }
        putColour(pixel, delta);
    }

private:
    // Left plus above less corner, held between left and above: 10, 20 and 5 give 25, cut to 20.
    // The first column has no corner and uses the pixel above, as the previous pixel there ends
    // the row before.
    static Pixel predict(const Neighbours& neighbours) {
        const auto& [left, above, corner] = neighbours;
        if (corner == nullptr) {
            return above != nullptr ? *above : left;
        }
        const auto median = [](int l, int a, int c) {
            return std::clamp(l + a - c, std::min(l, a), std::max(l, a));
        };
        return {median(left.r, above->r, corner->r), median(left.g, above->g, corner->g),
                median(left.b, above->b, corner->b)};
    }

    // Shifts the two-bit range of red and blue: -1 to 2 for negative green, otherwise -2 to 1.
    // Green -1, red 2 and blue 0 become the byte 0x3D.
    static int smallBias(const Delta& delta) { return delta.green < 0 ? 1 : 2; }

    static bool isSmall(const Delta& delta) {
        const auto [low, high] = std::minmax(delta.red, delta.blue);
        return fitsSigned(delta.green, 3) && low + smallBias(delta) >= 0 && high + smallBias(delta) <= 3;
    }

    void putColour(const Pixel& pixel, const Delta& delta) {
        if (isSmall(delta)) {
            put(delta.green + 4, 4);
            put(delta.red + smallBias(delta), 2);
            put(delta.blue + smallBias(delta), 2);
        } else if (delta.fits(5, 4)) {
            put(0b110, 3);
            putBiased(delta, 5, 4);
        } else if (pixel.r == pixel.g && pixel.g == pixel.b) {
            putLiteral(0xFC, {pixel.g});
        } else if (delta.fits(7, 6)) {
            put(0b11100, 5);
            putBiased(delta, 7, 6);
        } else {
            putLiteral(0xFD, {pixel.r, pixel.g, pixel.b});
        }
    }

    void putBiased(const Delta& delta, int greenBits, int otherBits) {
        put(delta.green + (1 << (greenBits - 1)), greenBits);
        put(delta.red + (1 << (otherBits - 1)), otherBits);
        put(delta.blue + (1 << (otherBits - 1)), otherBits);
    }

    void putLiteral(int op, std::initializer_list<int> samples) {
        put(op, 8);
        for (const int sample : samples) {
            put(sample, 8);
        }
    }

    std::array<Pixel, 64> cache{};
    std::size_t newColours = 0;
};

class QoiPlaneWriter final : public OpWriter {
public:
    int longestRun() const override { return 258; }

    void putRun(int length) override {
        if (length <= 3) {
            put(0xC + length - 1, 4);
        } else {
            // Length 258 gives 0xFFE, so no run is twelve 1-bits, which the end of the stream
            // could resemble.
            put(0xF00 + length - 4, 12);
        }
    }

    void putPixel(const Pixel& pixel, const Neighbours& neighbours) override {
        const int alphaStep = wrapSigned(pixel.a - neighbours.previous.a, 8);
        if (std::abs(alphaStep) > 7) {
            // This byte is free for the literal because the steps below, -7 to 7 without 0, stay
            // within 0xB1 to 0xBF.
            put(0xB0, 8);
            put(pixel.g << 8 | pixel.a, 16);
            return;
        }
        if (alphaStep != 0) {
            put(0xB0 + alphaStep + 8, 8);
        }
        const int delta = wrapSigned(pixel.g - neighbours.mean().g, 8);
        if (fitsSigned(delta, 3)) {
            put(delta + 4, 4);
        } else if (fitsSigned(delta, 5)) {
            put(0x80 + delta + 16, 8);
        } else {
            put(0xA00 + pixel.g, 12);
        }
    }
};

class Qoi10bWriter final : public OpWriter {
public:
    explicit Qoi10bWriter(bool isColourFile) : isColour{isColourFile} {}

    int longestRun() const override { return 263; }

    void putRun(int length) override {
        put(0b11110, 5);
        // Lengths 1 to 7 are stored as 0 to 6, and 7 announces another byte: length 8 adds 0, and
        // 263 adds 255.
        put(std::min(length - 1, 7), 3);
        if (length >= 8) {
            put(length - 8, 8);
        }
    }

    void putPixel(const Pixel& pixel, const Neighbours& neighbours) override {
        const int alphaStep = wrapSigned(pixel.a - neighbours.previous.a, 10);
        if (!fitsSigned(alphaStep, 8)) {
            putLiteral(0xFE, pixel, isColour);
            put(pixel.a, 10);
            return;
        }
        if (!fitsSigned(alphaStep, 5)) {
            put(0b111110, 6);
            put(alphaStep, 8);
        } else if (alphaStep != 0) {
            put(0b11101, 5);
            put(alphaStep, 5);
        }
        if (!putDelta(Delta::between(neighbours.mean(), pixel, 10))) {
            const bool isGrey = pixel.r == pixel.g && pixel.g == pixel.b;
            putLiteral(isGrey ? 0xFC : 0xFD, pixel, !isGrey);
        }
    }

private:
    bool putDelta(const Delta& delta) {
        struct Op {
            int prefix, prefixBits, baseBits;
        };
        // Ordered by total length, 12, 14, 22 and 30 bits in a colour file, so the first op that
        // fits is the shortest.
        for (const Op op : {Op{0b10, 2, 4}, Op{0b0, 1, 5}, Op{0b110, 3, 7}, Op{0b11100, 5, 9}}) {
            if (delta.fits(op.baseBits, op.baseBits - 1)) {
                put(op.prefix, op.prefixBits);
                put(delta.green, op.baseBits);
                // In a grey file red and blue equal green, so their deltas are 0 and cannot affect
                // the fit.
                if (isColour) {
                    put(delta.red, op.baseBits - 1);
                    put(delta.blue, op.baseBits - 1);
                }
                return true;
            }
        }
        return false;
    }

    void putLiteral(int op, const Pixel& pixel, bool allColours) {
        put(op, 8);
        put(pixel.r, 10);
        if (allColours) {
            put(pixel.g << 10 | pixel.b, 20);
        }
    }

    bool isColour;
};

} // namespace

std::unique_ptr<OpWriter> makeOpWriter(PixelFormat format) {
    // Float formats must be turned away beforehand, as encodeZelk does.
    if (sampleDepth(format) == SampleDepth::bits16) {
        return std::make_unique<Qoi10bWriter>(hasColour(format));
    }
    if (hasColour(format)) {
        return std::make_unique<Qoi2AvgWriter>();
    }
    return std::make_unique<QoiPlaneWriter>();
}

} // namespace mosaro::zelk
