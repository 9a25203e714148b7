/*
 * Checks the header of a ZELK file, unpacks the op stream if it is compressed, and hands it to the
 * codec that suits its bit depth and channel count. A bad header yields a default result without a
 * format, whereas a later failure yields an empty block beside a valid format and size, so the
 * block alone tells success.
 */
#include "mosaro/codecs/zelk/zelk.h"

#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/whole_file.h"
#include "mosaro/codecs/zelk/zelk_codecs.h"

#include <limits>
#include <lz4.h>
#include <optional>

namespace mosaro {
namespace {

// The signature takes 4 bytes, the size 8, the five single-byte fields 5 and the two floats 8.
constexpr std::size_t headerSize = 25;

std::optional<ZelkInfo> readHeader(std::span<const std::uint8_t> file) {
    if (file.size() < headerSize || !hasPrefix(file, zelkSignature)) {
        return std::nullopt;
    }
    const auto width = loadBigEndian<std::uint32_t>(&file[4]);
    const auto height = loadBigEndian<std::uint32_t>(&file[8]);
    const int version = file[12];
    const ZelkInfo info{.width = width,
                        .height = height,
                        .channels = file[13],
                        .bitDepth = file[14],
                        .colorspace = file[15],
                        .compression = ZelkCompression{file[16]},
                        .resolution = {std::bit_cast<float>(loadBigEndian<std::uint32_t>(&file[17])),
                                       std::bit_cast<float>(loadBigEndian<std::uint32_t>(&file[21]))}};
    // The enum has a fixed underlying type and can hold any byte, so an unknown compression is
    // turned away here, not by the conversion above.
    const bool valid = isAcceptableSize(width, height) && version <= zelkVersion && info.channels >= 1 &&
                       info.channels <= 4 && (info.bitDepth == 8 || info.bitDepth == 10) &&
                       info.colorspace <= 1 && info.compression <= ZelkCompression::lz4;
    return valid ? std::optional{info} : std::nullopt;
}

HeapBlock decodeOps(std::span<const std::uint8_t> ops, const ZelkInfo& info) {
    // The 8-bit codecs fill pixels that they cannot reach, so without this floor even an empty
    // stream would pass for a picture.
    const std::size_t shortestStream = info.bitDepth == 10 ? 5 : 4;
    if (ops.size() < shortestStream) {
        return nullptr;
    }
    if (info.bitDepth == 10) {
        return decodeQoi10b(ops, info, info.channels);
    }
    return info.channels <= 2 ? decodeQoiPlane(ops, info, info.channels)
                              : decodeQoi2Avg(ops, info, info.channels);
}

HeapBlock decodeCompressedOps(std::span<const std::uint8_t> body, const ZelkInfo& info) {
    constexpr std::size_t largestSize = std::numeric_limits<int>::max();
    // A length byte in an LZ4 block stands for at most 255 bytes of output.
    constexpr std::size_t bestLz4Ratio = 255;
    if (body.size() < sizeof(std::uint32_t)) {
        return nullptr;
    }
    const std::size_t size = loadBigEndian<std::uint32_t>(body.data());
    const auto compressed = body.subspan(sizeof(std::uint32_t));
    // Judged before allocating, so a small file cannot claim a huge stream: 10 compressed bytes
    // allow at most 2550. The limits on both sizes come first because LZ4 takes them as int.
    if (size > largestSize || compressed.size() > largestSize || size > bestLz4Ratio * compressed.size()) {
        return nullptr;
    }
    // Zeroed, because a damaged block can refer to bytes that it has not written yet.
    const HeapBlock ops = allocateZeroed(size);
    // LZ4 answers the number of bytes written, or a negative value on error. Demanding equality
    // also rejects a block that ends early.
    const bool whole =
        ops && LZ4_decompress_safe(reinterpret_cast<const char*>(compressed.data()),
                                   reinterpret_cast<char*>(ops.get()), static_cast<int>(compressed.size()),
                                   static_cast<int>(size)) == static_cast<int>(size);
    return whole ? decodeOps({ops.get(), size}, info) : nullptr;
}

} // namespace

DecodedPixels decodeZelkStream(std::span<const std::uint8_t> file) {
    const std::optional<ZelkInfo> info = readHeader(file);
    if (!info) {
        return {};
    }
    const auto body = file.subspan(headerSize);
    return {info->compression == ZelkCompression::lz4 ? decodeCompressedOps(body, *info)
                                                      : decodeOps(body, *info),
            makePixelFormat(info->channels, info->bitDepth == 10 ? SampleDepth::bits16 : SampleDepth::bits8),
            static_cast<int>(info->width), static_cast<int>(info->height), info->resolution};
}

void readZelkImage(RasterImage& image, StreamCallbacks& stream, DecodeFlags flags) {
    readWholeFile(image, stream, flags,
                  [](std::span<const std::uint8_t> file, DecodeFlags) { return decodeZelkStream(file); });
}

} // namespace mosaro
