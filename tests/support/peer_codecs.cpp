/*
 * Writes and reads JPEG and PNG through libjpeg and libpng, as a second opinion on the image
 * codecs under test. Each function sets up a codec, passes whole rows through it and returns the
 * result in the tested library's own types. The setup calls depend on their order, because several
 * of them reset or fix what others have set. No error is returned: the libraries' default handlers
 * end the process.
 */
#include "support/peer_codecs.h"

#include "mosaro/stream.h"

#include <algorithm>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <random>

namespace support::peer {

using namespace mosaro;

namespace {

J_COLOR_SPACE colourSpaceOf(PixelFormat format) {
    return !hasColour(format) ? JCS_GRAYSCALE : hasAlpha(format) ? JCS_EXT_RGBA : JCS_RGB;
}

} // namespace

Bytes writeJpeg(const RasterImage& image, const JpegOptions& options) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct codec{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from null and 0, the library allocates the buffer itself and updates both variables
    // as the file grows.
    jpeg_mem_dest(&codec, &buffer, &size);
    codec.image_width = image.width();
    codec.image_height = image.height();
    codec.input_components = channelCount(image.format());
    codec.in_color_space = colourSpaceOf(image.format());
    // Reads in_color_space, so that must be set already, and resets quality, sampling and restart
    // interval, so those must come after.
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, options.quality, FALSE);
    // Component 0 is luma and the others stay at 1 x 1: for a colour image, 2 and 2 halve the
    // chroma both ways, and 1 and 1 keep it whole.
    codec.comp_info[0].h_samp_factor = options.lumaAcross;
    codec.comp_info[0].v_samp_factor = options.lumaDown;
    codec.restart_interval = options.restartInterval;
    if (options.progressive) {
        jpeg_simple_progression(&codec);
    }
    jpeg_start_compress(&codec, TRUE);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = const_cast<std::uint8_t*>(image.row(y));
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    // The library leaves the buffer to its caller. Pointer and size are final only after
    // jpeg_finish_compress.
    const HeapBlock file{buffer};
    return {file.get(), file.get() + size};
}

DecodedPixels readJpeg(const Bytes& file, PixelFormat format) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct codec{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&codec);
    // The bytes are not copied, so the file has to stay alive until decoding is done.
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    // Reading the header chooses a default colour space and starting the decompression fixes it,
    // so this belongs between the two.
    codec.out_color_space = colourSpaceOf(format);
    jpeg_start_decompress(&codec);
    const int width = codec.output_width;
    const int height = codec.output_height;
    const std::size_t pitch = width * bytesPerPixel(format);
    HeapBlock block = allocateBlock(pitch * height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &block[y * pitch];
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    jpeg_destroy_decompress(&codec);
    return {std::move(block), format, width, height};
}

Bytes writePng(const PngKind& kind, int width, int height) {
    // Default seeding gives the same bytes in every run.
    std::minstd_rand random;
    const auto randomBytes = [&](std::size_t count) {
        Bytes bytes(count);
        std::ranges::generate(bytes, [&] { return static_cast<std::uint8_t>(random() >> 8); });
        return bytes;
    };
    MemoryStream stream;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto write = [](png_structp from, png_bytep bytes, std::size_t count) {
        static_cast<MemoryStream*>(png_get_io_ptr(from))->writeItems(bytes, 1, count);
    };
    png_set_write_fn(png, &stream, write, [](png_structp) {});
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colourType, kind.interlaced, 0, 0);
    // A bit depth of 4 gives 16 entries. Other colour types get 0, which also tells png_set_tRNS
    // below that there are no entries with alpha.
    const int paletteSize = kind.colourType == PNG_COLOR_TYPE_PALETTE ? 1 << kind.bitDepth : 0;
    if (paletteSize != 0) {
        // The temporary bytes live until the end of this statement, which is enough because libpng
        // copies the palette.
        png_set_PLTE(png, info, reinterpret_cast<png_colorp>(randomBytes(3 * 256).data()), paletteSize);
    }
    if (kind.transparent) {
        png_color_16 black{};
        // A palette image uses the random alpha values, one for each entry; grey and RGB images
        // use the single colour black.
        png_set_tRNS(png, info, randomBytes(256).data(), paletteSize, &black);
    }
    png_write_info(png, info);
    const std::size_t pitch = png_get_rowbytes(png, info);
    Bytes rows = randomBytes(pitch * height);
    std::fill_n(rows.begin(), pitch / 2, 0); // Some pixels of the transparent colour.
    // An interlaced image takes seven passes and others one. Every pass is given all the full
    // rows, and libpng picks the pixels it needs.
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (int y = 0; y < height; ++y) {
            png_write_row(png, &rows[y * pitch]);
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return {stream.bytes().begin(), stream.bytes().end()};
}

RasterImage readPng(const Bytes& file) {
    MemoryStream stream{file};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &stream, [](png_structp from, png_bytep bytes, std::size_t count) {
        if (!static_cast<MemoryStream*>(png_get_io_ptr(from))->readAll({bytes, count})) {
            // Does not return, so a short read never reaches the decoder as data.
            png_error(from, "the file ends early");
        }
    });
    // Palettes become RGB, small grey depths become 8 bits, and transparency becomes an alpha
    // channel. Samples of 16 bits are swapped from PNG's big-endian order. The depth and channel
    // count are queried afterwards because they then describe the converted rows.
    png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_SWAP_ENDIAN, nullptr);
    const auto depth = png_get_bit_depth(png, info) == 16 ? SampleDepth::bits16 : SampleDepth::bits8;
    RasterImage image(makePixelFormat(png_get_channels(png, info), depth), png_get_image_width(png, info),
                      png_get_image_height(png, info));
    for (int y = 0; y < image.height(); ++y) {
        // The rows belong to the PNG structures, so they are copied out before those are
        // destroyed.
        std::copy_n(png_get_rows(png, info)[y], image.pitch(), image.row(y));
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

} // namespace support::peer
