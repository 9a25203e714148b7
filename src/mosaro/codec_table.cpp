/*
 * Identifies an image by its leading bytes and hands the stream to the matching reader.
 * decodeFromBytes wraps the bytes in a stream, probeFormat asks the rows of codecTable in order,
 * and the first match decides. Each probe has to put the stream back, because the next probe, and
 * in the end the reader, start from the same position. A row without a reader still takes part, so
 * that a missing decoder is reported differently from an unknown format.
 */
#include "mosaro/codec_table.h"

#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/jpeg/jpeg.h"
#include "mosaro/codecs/png.h"
#include "mosaro/codecs/qoi.h"
#include "mosaro/codecs/zelk/zelk.h"

#include <algorithm>
#include <string_view>

namespace mosaro {
namespace {

bool peek(StreamCallbacks& stream, std::span<std::uint8_t> bytes) {
    const std::int32_t start = stream.tellPosition();
    const bool complete = stream.readAll(bytes);
    // The seek is the left operand, so it runs even after a short read; the other way round, data
    // shorter than one signature would leave the next probe at the wrong position.
    return stream.seekTo(start, SeekOrigin::start) && complete;
}

bool startsWith(StreamCallbacks& stream, std::string_view signature) {
    std::array<std::uint8_t, pngSignature.size()> longest{};
    // first() requires a signature no longer than the PNG one; a longer one would need a larger
    // array.
    const auto bytes = std::span{longest}.first(signature.size());
    return peek(stream, bytes) && hasPrefix(bytes, signature);
}

bool isJpegSignature(StreamCallbacks& stream) {
    return startsWith(stream, "\xFF\xD8");
}

bool isPngSignature(StreamCallbacks& stream) {
    return startsWith(stream, pngSignature);
}

bool isQoiSignature(StreamCallbacks& stream) {
    return startsWith(stream, qoiSignature);
}

bool isZelkSignature(StreamCallbacks& stream) {
    return startsWith(stream, zelkSignature);
}

bool isDdsSignature(StreamCallbacks& stream) {
    return startsWith(stream, "DDS ");
}

/// The format has no signature.
bool isTgaSignature(StreamCallbacks& /*stream*/) {
    return false;
}

bool isGifSignature(StreamCallbacks& stream) {
    return startsWith(stream, "GIF87a") || startsWith(stream, "GIF89a");
}

bool isBmpSignature(StreamCallbacks& stream) {
    constexpr std::size_t headerSizeOffset = 14;
    constexpr std::array<std::uint32_t, 6> headerSizes{12, 40, 52, 56, 108, 124};
    // Reaches up to the end of the 32-bit header size, 18 bytes in all, so shorter data fails in
    // peek(). "BM" alone would match much other data; the size must be a listed one too, as 28 00
    // 00 00, which is 40.
    std::array<std::uint8_t, headerSizeOffset + 4> bytes{};
    return peek(stream, bytes) && hasPrefix(bytes, "BM") &&
           std::ranges::count(headerSizes, loadLittleEndian<std::uint32_t>(&bytes[headerSizeOffset])) != 0;
}

} // namespace

constexpr std::array<CodecEntry, 8> codecTable{{
    {"JPEG", "jpg,jpeg,jif,jfif", "image/jpeg", readJpegImage, nullptr, isJpegSignature},
    {"PNG", "png", "image/png", readPngImage, writePngImage, isPngSignature},
    {"QOI", "qoi", "image/qoi", readQoiImage, nullptr, isQoiSignature},
    {"ZELK", "zelk", "image/zelk", readZelkImage, nullptr, isZelkSignature},
    {"DDS", "dds", "image/vnd.ms-dds", nullptr, nullptr, isDdsSignature},
    {"TGA", "tga", "image/tga", nullptr, nullptr, isTgaSignature},
    {"GIF", "gif", "image/gif", nullptr, nullptr, isGifSignature},
    {"BMP", "bmp", "image/bmp", nullptr, nullptr, isBmpSignature},
}};

const CodecEntry* probeFormat(StreamCallbacks& stream) {
    for (const CodecEntry& codec : codecTable) {
        if (codec.matchesSignature(stream)) {
            return &codec;
        }
    }
    return nullptr;
}

bool RasterImage::decodeFromBytes(std::span<const std::uint8_t> bytes, DecodeFlags flags) {
    reset();
    MemoryStream stream{bytes};
    const CodecEntry* const codec = probeFormat(stream);
    if (codec == nullptr) {
        setError(messages::unidentifiedFormat);
    } else if (codec->readImage == nullptr) {
        setError(messages::noDecoder);
    } else {
        codec->readImage(*this, stream, flags);
    }
    // Readers return nothing, so the image's message tells success from failure in all three
    // branches.
    return errorMessage() == nullptr;
}

} // namespace mosaro
