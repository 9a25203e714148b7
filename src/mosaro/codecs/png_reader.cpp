/*
 * Decodes a PNG in two passes over the same stream. The first walks the chunk headers, gathers the
 * pixel count, sample depth and resolution, and checks that the chunks lead to an IEND; the second
 * rewinds and hands the stream to stb_image through three callbacks. The survey has to come first,
 * because its findings decide whether stb_image runs at all and whether its 8-bit or its 16-bit
 * loader is used.
 */
#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/png.h"

#include <array>
#include <optional>
#include <stb/stb_image.h>

namespace mosaro {
namespace {

/// stb_image counts bytes in an int, at up to eight a pixel.
constexpr std::uint64_t maxPixelCount = 250'000'000;

// The CRC after a chunk's data, which the chunk's length does not count.
constexpr std::int32_t checksumSize = 4;

struct PngFacts {
    std::uint64_t pixelCount = 0;
    bool has16BitSamples = false;
    Resolution resolution;
};

/// The part of the IHDR chunk that matters here and the whole of a pHYs chunk have the same shape.
struct ChunkFields {
    static constexpr std::int32_t size = 9;
    std::uint32_t horizontal;
    std::uint32_t vertical;
    std::uint8_t detail;
};

// Reads the fields and steps back by as many bytes as were read, so that the caller can still skip
// the chunk by its full length. After a short read the remaining bytes are zero.
ChunkFields peekFields(StreamCallbacks& stream) {
    std::array<std::uint8_t, ChunkFields::size> bytes{};
    const std::size_t count = stream.readItems(bytes.data(), 1, bytes.size());
    stream.seekTo(-static_cast<std::int32_t>(count), SeekOrigin::current);
    return {loadBigEndian<std::uint32_t>(bytes.data()), loadBigEndian<std::uint32_t>(&bytes[4]), bytes[8]};
}

// The first value is the ratio of the two densities, which is infinite or NaN for a vertical
// density of 0 and so has to be filtered. The second is pixels per inch: pixels per metre over
// inches per metre.
Resolution resolutionOf(const ChunkFields& density) {
    constexpr int unitMetre = 1;
    const auto vertical = static_cast<float>(density.vertical);
    return {Resolution::finiteOrUnknown(static_cast<float>(density.horizontal) / vertical),
            density.detail == unitMetre ? vertical / Resolution::inchesPerMetre : Resolution::unknown};
}

/// Walks the chunks. Nothing when one runs past the end: stb_image would trust its length.
std::optional<PngFacts> surveyChunks(StreamCallbacks& stream) {
    PngFacts facts;
    std::array<std::uint8_t, 8> header{};
    bool intact = stream.seekTo(pngSignature.size(), SeekOrigin::start);
    while (intact && stream.readAll(header)) {
        const auto length = static_cast<std::int32_t>(loadBigEndian<std::uint32_t>(header.data()));
        const auto type = std::span{header}.last(4);
        if (hasPrefix(type, "IEND")) {
            return facts;
        }
        if (hasPrefix(type, "IHDR")) {
            const ChunkFields fields = peekFields(stream);
            // Widened before multiplying, as the product of two 32-bit sizes needs 64 bits.
            facts.pixelCount = std::uint64_t{fields.horizontal} * fields.vertical;
            facts.has16BitSamples = fields.detail == 16;
        } else if (hasPrefix(type, "pHYs") && length == ChunkFields::size) {
            facts.resolution = resolutionOf(peekFields(stream));
        }
        // A length of 2^31 or more has turned negative in the cast and would seek backwards, so
        // the walk stops there.
        intact = length >= 0 && stream.seekTo(length, SeekOrigin::current) &&
                 stream.seekTo(checksumSize, SeekOrigin::current);
    }
    return std::nullopt;
}

int readBytes(void* stream, char* buffer, int size) {
    return static_cast<int>(static_cast<StreamCallbacks*>(stream)->readItems(buffer, 1, size));
}

void skipBytes(void* stream, int count) {
    static_cast<StreamCallbacks*>(stream)->seekTo(count, SeekOrigin::current);
}

int isAtEnd(void* stream) {
    return static_cast<StreamCallbacks*>(stream)->atEnd() ? 1 : 0;
}

constexpr stbi_io_callbacks streamGlue{readBytes, skipBytes, isAtEnd};

DecodedPixels decodePng(StreamCallbacks& stream, const PngFacts& facts, DecodeFlags flags) {
    const bool wide = hasAll(flags, want16Bit) || (facts.has16BitSamples && !hasAll(flags, want8Bit));
    const int requested = requestedChannelCount(flags);
    int width = 0;
    int height = 0;
    int channels = 0;
    const auto load = [&](auto loader) {
        // `channels` receives the file's own count even when `requested` asks for another, which
        // is why the format below goes by `requested` unless it is 0.
        void* const pixels = loader(&streamGlue, &stream, &width, &height, &channels, requested);
        return HeapBlock{static_cast<std::uint8_t*>(pixels)};
    };
    HeapBlock block = wide ? load(stbi_load_16_from_callbacks) : load(stbi_load_from_callbacks);
    return {std::move(block),
            makePixelFormat(requested != 0 ? requested : channels,
                            wide ? SampleDepth::bits16 : SampleDepth::bits8),
            width, height, facts.resolution};
}

} // namespace

void readPngImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags) {
    const std::optional<PngFacts> facts = surveyChunks(stream);
    if (isContradictory(flags)) {
        image.setError(messages::invalidFlags);
    } else if (!stream.seekTo(0, SeekOrigin::start)) {
        image.setError(messages::readFailed);
    } else if (!facts || facts->pixelCount > maxPixelCount) {
        image.setError(messages::decodingFailed);
    } else {
        image.adopt(decodePng(stream, *facts, flags), flags);
    }
}

} // namespace mosaro
