/*
 * Decodes a QOI file held in memory into 8-bit pixels. The header is checked first; then a reader
 * is asked for exactly width times height pixels and answers each time from a pending run, from
 * the next op or, once the ops are used up, with the last pixel again. Ops build on the previous
 * pixel and on a cache of 64 slots, so pixels have to be drawn strictly in order.
 */
#include "mosaro/codecs/qoi.h"

#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/whole_file.h"

#include <array>

namespace mosaro {
namespace {

constexpr std::size_t headerSize = 14;
constexpr std::size_t endMarkerSize = 8;

// The first byte of each op's range.
constexpr int opDiff = 0x40;
constexpr int opLuma = 0x80;
constexpr int opRun = 0xC0;
constexpr int opRgb = 0xFE;
constexpr int opRgba = 0xFF;

struct Pixel {
    std::uint8_t r, g, b, a;

    // The casts wrap modulo 256: 255 + 1 gives 0, and 0 - 2 gives 254.
    Pixel plus(int red, int green, int blue) const {
        return {static_cast<std::uint8_t>(r + red), static_cast<std::uint8_t>(g + green),
                static_cast<std::uint8_t>(b + blue), a};
    }
};

class PixelReader {
public:
    /// No op is longer than the end marker, so one that starts before it lies inside the file.
    explicit PixelReader(std::span<const std::uint8_t> file)
        : position{file.data() + headerSize}, endMarker{file.last(endMarkerSize).data()} {}

    Pixel next() {
        if (run > 0) {
            --run;
        } else if (position < endMarker) {
            decodeOp();
            // Each decoded op files its pixel, a run included. Opaque black goes to slot 255 * 11
            // % 64 = 53.
            cache[(pixel.r * 3u + pixel.g * 5u + pixel.b * 7u + pixel.a * 11u) % cache.size()] = pixel;
        }
        return pixel;
    }

private:
    void decodeOp() {
        const std::uint8_t op = *position++;
        if (op < opDiff) {
            pixel = cache[op];
        } else if (op < opLuma) {
            // Two-bit fields with a bias of 2, for -2 to 1: 0x7B adds 1, 0 and 1.
            pixel = pixel.plus((op >> 4 & 3) - 2, (op >> 2 & 3) - 2, (op & 3) - 2);
        } else if (op < opRun) {
            const int green = (op & 63) - 32;
            const int others = *position++;
            // Red and blue are relative to the change in green: 0xA5 0x6B gives green +5, red 5 -
            // 8 + 6 = 3 and blue 5 - 8 + 11 = 8.
            pixel = pixel.plus(green - 8 + (others >> 4), green, green - 8 + (others & 15));
        } else if (op < opRgb) {
            // Counts the pixels after this one: 0xC4 leaves 4 more, 5 in all.
            run = op & 63;
        } else {
            pixel = {position[0], position[1], position[2], op == opRgba ? position[3] : pixel.a};
            position += op == opRgba ? 4 : 3;
        }
    }

    const std::uint8_t* position;
    const std::uint8_t* endMarker;
    Pixel pixel{0, 0, 0, 255};
    int run = 0;
    std::array<Pixel, 64> cache{};
};

template <std::size_t channels>
HeapBlock decodePixels(std::span<const std::uint8_t> file, std::size_t pixelCount) {
    HeapBlock block = allocateBlock(pixelCount * channels);
    PixelReader reader{file};
    for (std::size_t i = 0; block && i < pixelCount; ++i) {
        const Pixel pixel = reader.next();
        // Takes the leading bytes of the pixel, so its members have to stay in the order r, g, b,
        // a.
        std::memcpy(&block[i * channels], &pixel, channels);
    }
    return block;
}

} // namespace

DecodedPixels decodeQoi(std::span<const std::uint8_t> file, int requestedChannels) {
    // Comes first because the header reads below and the reader's end marker need this many bytes.
    if (file.size() < headerSize + endMarkerSize || !hasPrefix(file, qoiSignature)) {
        return {};
    }
    const auto width = loadBigEndian<std::uint32_t>(&file[4]);
    const auto height = loadBigEndian<std::uint32_t>(&file[8]);
    const int fileChannels = file[12];
    const int colorspace = file[13];
    const auto isColour = [](int channels) { return channels == 3 || channels == 4; };
    if (!isAcceptableSize(width, height) || !isColour(fileChannels) || colorspace > 1) {
        return {};
    }
    const int channels = isColour(requestedChannels) ? requestedChannels : fileChannels;
    const std::size_t pixelCount = std::size_t{width} * height;
    return {channels == 3 ? decodePixels<3>(file, pixelCount) : decodePixels<4>(file, pixelCount),
            makePixelFormat(channels, SampleDepth::bits8), static_cast<int>(width), static_cast<int>(height)};
}

void readQoiImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags) {
    readWholeFile(image, stream, flags, [](std::span<const std::uint8_t> file, DecodeFlags wanted) {
        return decodeQoi(file, requestedChannelCount(wanted));
    });
}

} // namespace mosaro
