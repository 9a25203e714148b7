/// What the encoders of the three kinds of op stream share.
#pragma once

#include "mosaro/raster_image.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace mosaro::zelk {

/// Grey is repeated into all three colours, and a missing alpha is opaque.
struct Pixel {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;

    bool operator==(const Pixel&) const = default;
};

/// The neighbours that a decoder knows by the time it reaches a pixel.
struct Neighbours {
    Pixel previous;
    const Pixel* above;     ///< Null in the first row.
    const Pixel* aboveLeft; ///< Null in the first row and the first column.

    Pixel mean() const {
        const Pixel& other = above != nullptr ? *above : previous;
        return {(previous.r + other.r + 1) / 2, (previous.g + other.g + 1) / 2,
                (previous.b + other.b + 1) / 2};
    }
};

/// `value` modulo 2^bits, as the representative nearest to zero.
constexpr int wrapSigned(int value, int bits) {
    const int half = 1 << (bits - 1);
    return ((value + half) & (2 * half - 1)) - half;
}

constexpr bool fitsSigned(int value, int bits) {
    return wrapSigned(value, bits) == value;
}

/// A colour less its prediction, with red and blue relative to green.
struct Delta {
    static Delta between(const Pixel& predicted, const Pixel& pixel, int sampleBits) {
        const int green = wrapSigned(pixel.g - predicted.g, sampleBits);
        return {green, wrapSigned(pixel.r - predicted.r - green, sampleBits),
                wrapSigned(pixel.b - predicted.b - green, sampleBits)};
    }

    bool fits(int greenBits, int otherBits) const {
        return fitsSigned(green, greenBits) && fitsSigned(red, otherBits) && fitsSigned(blue, otherBits);
    }

    int green;
    int red;
    int blue;
};

class OpWriter {
public:
    virtual ~OpWriter() = default;

    virtual int longestRun() const = 0;

    /// `length` pixels, at least one, repeat the previous pixel.
    virtual void putRun(int length) = 0;

    /// A pixel that differs from the previous one.
    virtual void putPixel(const Pixel& pixel, const Neighbours& neighbours) = 0;

    /// The stream, filled up with 1-bits and closed by four bytes FF.
    std::vector<std::uint8_t> finish() {
        put(-1, freeBits);
        bytes.insert(bytes.end(), 4, 0xFF);
        return std::move(bytes);
    }

protected:
    /// Appends the low `count` bits, most significant first.
    void put(int value, int count) {
        while (count > 0) {
            if (freeBits == 0) {
                bytes.push_back(0);
                freeBits = 8;
            }
            const int taken = std::min(count, freeBits);
            count -= taken;
            freeBits -= taken;
            bytes.back() |= static_cast<std::uint8_t>((value >> count & ((1 << taken) - 1)) << freeBits);
        }
    }

private:
    std::vector<std::uint8_t> bytes;
    int freeBits = 0;
};

/// The writer for the codec that carries an 8-bit or 16-bit format.
std::unique_ptr<OpWriter> makeOpWriter(PixelFormat format);

} // namespace mosaro::zelk
