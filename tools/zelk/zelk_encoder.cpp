/*
 * Encodes an image as a signature, a header with big-endian words and a stream of ops, which LZ4
 * may compress. encodeZelk checks format and size before it reads a pixel, since the helpers take
 * whatever is not 8-bit for 16-bit. encodeOps then walks the rows, gathers repeats into runs and
 * leaves the bit layout to the writer for the format.
 */
#include "zelk/zelk_encoder.h"

#include "mosaro/codecs/byte_order.h"
#include "mosaro/codecs/whole_file.h"
#include "zelk/op_writer.h"

#include <lz4.h>
#include <stdexcept>

namespace mosaro {
namespace {

using Bytes = std::vector<std::uint8_t>;
using zelk::Pixel;

int bitDepthOf(const RasterImage& image) {
    return sampleDepth(image.format()) == SampleDepth::bits8 ? 8 : 10;
}

int opaqueAlphaOf(const RasterImage& image) {
    return (1 << bitDepthOf(image)) - 1;
}

Pixel pixelAt(const RasterImage& image, int x, int y) {
    const int channels = channelCount(image.format());
    const auto sample = [&](int channel) -> int {
        const int index = x * channels + channel;
        // Dropping six bits turns 65535 into 1023, which is also the opaque alpha at ten bits.
        return bitDepthOf(image) == 8 ? image.row(y)[index] : image.row<std::uint16_t>(y)[index] >> 6;
    };
    // A step of 0 reads the one grey channel three times.
    const int colourStep = hasColour(image.format()) ? 1 : 0;
    return {sample(0), sample(colourStep), sample(2 * colourStep),
            hasAlpha(image.format()) ? sample(channels - 1) : opaqueAlphaOf(image)};
}

Bytes encodeOps(const RasterImage& image) {
    const auto writer = zelk::makeOpWriter(image.format());
    std::vector<Pixel> row(static_cast<std::size_t>(image.width()));
    std::vector<Pixel> above = row;
    // Coding starts from opaque black, so an image that opens with it begins with a run.
    Pixel previous{.a = opaqueAlphaOf(image)};
    int run = 0;
    const auto endRun = [&] {
        // A run of 2500 against a limit of 1024 goes out as 1024, 1024 and 452.
        for (; run > 0; run -= std::min(run, writer->longestRun())) {
            writer->putRun(std::min(run, writer->longestRun()));
        }
    };
    for (int y = 0; y < image.height(); ++y) {
        for (std::size_t x = 0; x < row.size(); ++x) {
            row[x] = pixelAt(image, static_cast<int>(x), y);
            if (row[x] == previous) {
                ++run;
                continue;
            }
            // The pending run comes before this pixel in scan order, so it must be written first.
            // Runs carry on across row ends, where previous is the last pixel of the row above.
            endRun();
            writer->putPixel(
                row[x], {previous, y > 0 ? &above[x] : nullptr, y > 0 && x > 0 ? &above[x - 1] : nullptr});
            previous = row[x];
        }
        // The row is filled in even where pixels joined a run, so it can serve as the next row's
        // above.
        row.swap(above);
    }
    endRun();
    return writer->finish();
}

Bytes compress(const Bytes& ops) {
    const auto size = static_cast<int>(ops.size());
    Bytes block(static_cast<std::size_t>(LZ4_compressBound(size)));
    block.resize(static_cast<std::size_t>(LZ4_compress_default(reinterpret_cast<const char*>(ops.data()),
                                                               reinterpret_cast<char*>(block.data()), size,
                                                               static_cast<int>(block.size()))));
    return block;
}

void appendWord(Bytes& file, std::uint32_t word) {
    file.resize(file.size() + sizeof word);
    storeBigEndian(&file[file.size() - sizeof word], word);
}

} // namespace

Bytes encodeZelk(const RasterImage& image, ZelkCompression compression) {
    const auto width = static_cast<std::uint32_t>(image.width());
    const auto height = static_cast<std::uint32_t>(image.height());
    if (image.format() == PixelFormat::none || sampleDepth(image.format()) == SampleDepth::float32 ||
        !isAcceptableSize(width, height)) {
        throw std::invalid_argument{"ZELK cannot hold this image"};
    }
    constexpr int colorspace = 0;
    Bytes file(zelkSignature.begin(), zelkSignature.end());
    appendWord(file, width);
    appendWord(file, height);
    for (const int field : {int{zelkVersion}, channelCount(image.format()), bitDepthOf(image), colorspace,
                            static_cast<int>(compression)}) {
        file.push_back(static_cast<std::uint8_t>(field));
    }
    appendWord(file, std::bit_cast<std::uint32_t>(image.pixelAspect()));
    appendWord(file, std::bit_cast<std::uint32_t>(image.dotsPerInch()));

    Bytes body = encodeOps(image);
    if (compression == ZelkCompression::lz4) {
        // The length before compression, so it must be written before the body is replaced. An
        // uncompressed file has no such word.
        appendWord(file, static_cast<std::uint32_t>(body.size()));
        body = compress(body);
    }
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace mosaro
