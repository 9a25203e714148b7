/*
 * Builds a complete PNG in memory and hands it to the stream in one write, so a refused image or a
 * failed allocation leaves the stream untouched. 8-bit images go to stb_image_write whole; for
 * 16-bit ones the rows are filtered and deflated here, then wrapped in IHDR, IDAT and IEND chunks.
 * A null block stands for failure at each stage, and the size beside it then means nothing. The
 * size limits are checked before either path, whose int arithmetic depends on them.
 */
#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/png.h"

#include <algorithm>
#include <array>

// The one copy of stb_image_write.
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace mosaro {
namespace {

// stb_image_write counts bytes, and sums the bytes of a row, in an int.
constexpr std::int64_t maxImageBytes = 1 << 29;
// Even 255 for each byte adds up to 255 * 8,388,608 = 2,139,095,040, just below the largest int.
constexpr int maxRowBytes = 1 << 23;

/// Length, type and checksum.
constexpr std::size_t chunkOverhead = 12;

struct Bytes {
    HeapBlock block; ///< Empty when the heap refused.
    std::size_t size = 0;
};

Bytes encode8Bit(const RasterImage& image) {
    int size = 0;
    HeapBlock file{stbi_write_png_to_mem(image.row(0), image.pitch(), image.width(), image.height(),
                                         channelCount(image.format()), &size)};
    return {std::move(file), static_cast<std::size_t>(size)};
}

/// Big-endian samples, each byte as its difference from the byte above, deflated.
Bytes compress16BitRows(const RasterImage& image) {
    constexpr std::uint8_t filterUp = 2;
    const int rowBytes = image.width() * bytesPerPixel(image.format());
    const int size = (rowBytes + 1) * image.height();
    const HeapBlock filtered = allocateBlock(static_cast<std::size_t>(size));
    if (!filtered) {
        return {};
    }
    std::uint8_t* out = filtered.get();
    for (int y = 0; y < image.height(); ++y) {
        *out++ = filterUp;
        // The difference wraps modulo 256: 3 below 5 is stored as 254. The first row has nothing
        // above it and is stored as it is.
        for (int i = 0; i < rowBytes; ++i) {
            // Swaps the two bytes of a sample (0 with 1, 2 with 3), which puts the high byte of a
            // little-endian sample first.
            const int swapped = i ^ 1;
            const int above = y > 0 ? image.row(y - 1)[swapped] : 0;
            *out++ = static_cast<std::uint8_t>(image.row(y)[swapped] - above);
        }
    }
    int compressedSize = 0;
    HeapBlock compressed{
        stbi_zlib_compress(filtered.get(), size, &compressedSize, stbi_write_png_compression_level)};
    return {std::move(compressed), static_cast<std::size_t>(compressedSize)};
}

std::uint8_t* putChunk(std::uint8_t* out, std::string_view type, std::span<const std::uint8_t> data) {
    // The checksum covers the type and the data but not the length, so `checked` starts after the
    // length.
    std::uint8_t* const checked = storeBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::uint8_t* const end = std::ranges::copy(data, std::ranges::copy(type, checked).out).out;
    return storeBigEndian<std::uint32_t>(end, stbiw__crc32(checked, static_cast<int>(end - checked)));
}

/// stb_image_write knows 8-bit samples only, so here it lends just its deflate and its checksum.
Bytes encode16Bit(const RasterImage& image) {
    constexpr int colourBit = 2;
    constexpr int alphaBit = 4;
    // Width, height, bit depth, colour type, and three methods that are all 0.
    std::array<std::uint8_t, 13> header{};
    storeBigEndian(header.data(), static_cast<std::uint32_t>(image.width()));
    storeBigEndian(&header[4], static_cast<std::uint32_t>(image.height()));
    header[8] = 16;
    // Grey gives 0, colour 2, grey with alpha 4 and colour with alpha 6.
    header[9] = (hasColour(image.format()) ? colourBit : 0) | (hasAlpha(image.format()) ? alphaBit : 0);

    const Bytes rows = compress16BitRows(image);
    // That is 8 + 13 + 3 * 12 = 57 bytes around the compressed rows.
    const std::size_t size = pngSignature.size() + header.size() + rows.size + 3 * chunkOverhead;
    HeapBlock file = rows.block ? allocateBlock(size) : nullptr;
    if (file) {
        std::uint8_t* out = std::ranges::copy(pngSignature, file.get()).out;
        out = putChunk(out, "IHDR", header);
        out = putChunk(out, "IDAT", {rows.block.get(), rows.size});
        putChunk(out, "IEND", {});
    }
    return {std::move(file), size};
}

bool isWritable(const RasterImage& image) {
    // Takes the magnitude, as a negative pitch would otherwise pass both upper limits.
    const int rowStride = std::abs(image.pitch());
    return image.format() != PixelFormat::none && sampleDepth(image.format()) != SampleDepth::float32 &&
           image.hasPixels() && image.width() > 0 && image.height() > 0 && image.layers() > 0 &&
           rowStride <= maxRowBytes && std::int64_t{rowStride} * image.height() <= maxImageBytes;
}

} // namespace

bool writePngImage(const RasterImage& image, StreamCallbacks& stream, int options) {
    if (options != 0 || !isWritable(image)) {
        return false;
    }
    const bool is8Bit = sampleDepth(image.format()) == SampleDepth::bits8;
    const Bytes file = is8Bit ? encode8Bit(image) : encode16Bit(image);
    return file.block && stream.writeItems(file.block.get(), 1, file.size) == file.size;
}

} // namespace mosaro
