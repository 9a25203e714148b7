/*
 * Tests image decoding from the memory stream and format probing up to the finished samples, and
 * the PNG writer's refusals. Sample files go through general checks of flags, truncation, failing
 * streams, memory use and threads. Small QOI and PNG files are then assembled byte by byte, so
 * that a single field can be varied and its effect computed by hand. Failures are told apart by
 * their message, and several tests count allocated bytes to show that work stopped early or was
 * not duplicated.
 */
#include "mosaro/codec_table.h"
#include "mosaro/codecs/png.h"
#include "sample_files.h"
#include "support/allocation_counter.h"
#include "support/raster_images.h"
#include "zelk/zelk_encoder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <thread>

namespace mosaro {
namespace {

using namespace support;
using enum PixelFormat;

constexpr auto decodingFailed = "Image decoding failed";

Bytes bytesOf(const auto& range) {
    return Bytes(range.begin(), range.end());
}

Bytes text(std::string_view characters) {
    return bytesOf(characters);
}

std::vector<std::span<const std::uint8_t>> sampleFiles() {
    return {samples::sequentialJpeg(), samples::progressiveJpeg(), samples::png(), samples::qoi(),
            samples::zelk()};
}

TEST(MemoryStream, MovesWholeItemsAndStaysInside) {
    const Bytes borrowed{1, 2, 3, 4, 5};
    MemoryStream stream{borrowed};
    Bytes buffer(6);
    // Five bytes hold two whole items of 2, so the fifth stays unread and the position stops at 4.
    EXPECT_EQ(stream.readItems(buffer.data(), 2, 3), 2u);
    EXPECT_FALSE(stream.atEnd());
    // Targets outside the data, here 4 + 2 = 6 and 5 - 6 = -1, are refused and leave the position
    // alone.
    EXPECT_FALSE(stream.seekTo(2, SeekOrigin::current));
    EXPECT_FALSE(stream.seekTo(-6, SeekOrigin::end));
    EXPECT_EQ(stream.tellPosition(), 4);

    // Writing at position 4 overwrites the last byte and grows the data to 7. The stream must own
    // a copy by then, as the borrowed bytes stay unchanged.
    EXPECT_EQ(stream.writeItems(buffer.data(), 3, 1), 1u);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_TRUE(stream.seekTo(0, SeekOrigin::start));
    EXPECT_EQ(stream.writeItems(&buffer[3], 1, 1), 1u);
    EXPECT_EQ(bytesOf(stream.bytes()), (Bytes{4, 2, 3, 4, 1, 2, 3}));
    EXPECT_EQ(borrowed, (Bytes{1, 2, 3, 4, 5}));
}

TEST(Decoding, TellsKnownFormatsFromUnknownOnes) {
    // The size field after the first 14 bytes decides whether this counts as a BMP: 40 and 124 are
    // accepted, 41 is not.
    const auto bmp = [](std::uint8_t headerSize) {
        return text("BM") + Bytes(12) + Bytes{headerSize, 0, 0, 0};
    };
    const std::pair<Bytes, const char*> known[]{{text("DDS "), "DDS"},
                                                {text("GIF87a"), "GIF"},
                                                {text("GIF89a"), "GIF"},
                                                {bmp(40), "BMP"},
                                                {bmp(124), "BMP"}};
    for (const auto& [file, name] : known) {
        MemoryStream stream{file};
        EXPECT_STREQ(probeFormat(stream)->formatName, name);
        // Probing has to put the position back, because a decoder reads the signature again.
        EXPECT_EQ(stream.tellPosition(), 0);
        EXPECT_STREQ(decoded(file).errorMessage(), "Cannot decode this image format in this build");
    }
    for (const Bytes& file : {Bytes{}, Bytes{0xFF}, text("GIF88a"), text("BM"), bmp(41)}) {
        // The image starts with a pixel to show that a failed decode also drops the earlier
        // contents.
        RasterImage image{grey8, 1, 1};
        EXPECT_FALSE(image.decodeFromBytes(file));
        EXPECT_STREQ(image.errorMessage(), "Unidentified image format");
        EXPECT_FALSE(image.hasPixels());
    }
}

TEST(Decoding, EveryFormatGivesWhatTheFlagsAsk) {
    for (const auto file : sampleFiles()) {
        for (int index = 0; index < 12; ++index) {
            // The formats cycle through the three depths, so index 4 gives 4 % 3 = 1 and asks for
            // 16 bits. The assertion on the format below fails if that order changes.
            const PixelFormat format{index};
            const StorageFlags storage = storeBottomUp | StoragePadding{1, 2, 5, 1}.flags();
            const DecodeFlags flags = (hasColour(format) ? wantRgb : wantGrey) |
                                      (hasAlpha(format) ? wantAlpha : wantNoAlpha) |
                                      std::array{want8Bit, want16Bit, wantFloat32}[index % 3];
            const RasterImage image = decoded(file, flags | storage);
            ASSERT_EQ(image.format(), format);
            EXPECT_TRUE(storageSuits(image.satisfiedStorageFlags(), storage));
            // Row order and padding may change only the layout in memory, never the samples.
            EXPECT_EQ(samplesOf(image), samplesOf(decoded(file, flags)));
        }
        EXPECT_STREQ(decoded(file, wantAlpha | wantNoAlpha).errorMessage(), "Invalid image decoding flags");
    }
}

TEST(Decoding, AFileCutAnywhereGivesAPictureOrAMessage) {
    for (const auto file : sampleFiles()) {
        const std::size_t sampleCount = samplesOf(decoded(file)).size();
        // Eight bytes complete the PNG signature, so a shorter cut could fail as an unidentified
        // format instead.
        for (std::size_t size = 8; size < file.size(); ++size) {
            const RasterImage image = decoded(file.first(size));
            if (image.errorMessage() != nullptr) {
                EXPECT_STREQ(image.errorMessage(), decodingFailed);
            } else {
                EXPECT_EQ(samplesOf(image).size(), sampleCount);
            }
        }
    }
}

TEST(Decoding, ReportsAStreamThatFails) {
    struct BrokenStream final : StreamCallbacks {
        std::size_t readItems(void*, std::size_t, std::size_t) override { return 0; }
        std::size_t writeItems(const void*, std::size_t, std::size_t count) override { return count / 2; }
        bool seekTo(std::int32_t, SeekOrigin) override { return false; }
        std::int32_t tellPosition() const override { return 0; }
        // Never reporting the end means that a decoder which loops until atEnd() would hang here.
        bool atEnd() const override { return false; }
    } stream;
    for (const CodecEntry& codec : std::span{codecTable}.first(4)) {
        RasterImage image;
        // Calling the codec directly skips probing, which could not recognise anything in a stream
        // without data.
        codec.readImage(image, stream, {});
        const bool seeks = &codec != &codecTable.front();
        EXPECT_STREQ(image.errorMessage(), seeks ? "I/O failure while decoding image" : decodingFailed);
    }
    EXPECT_FALSE(writePngImage({rgb8, 1, 1}, stream));
}

TEST(Decoding, KeepsTheDecodersBlockWhenNothingNeedsConverting) {
    // The file is encoded before the counter exists, so only the decoding is measured.
    const Bytes file = encodeZelk(RasterImage{rgba8, 200, 200});
    RasterImage image;
    const AllocationCounter allocations;
    EXPECT_TRUE(image.decodeFromBytes(file, DecodeFlags{0x1A0C00}));
    // The pixels take 200 * 200 * 4 = 160,000 bytes. The limit of 200,000 leaves room for small
    // extras but not for a second copy.
    EXPECT_LT(allocations.bytes(), 200 * 200 * 5u);
}

TEST(Decoding, RunsOnSeveralThreadsAtOnce) {
    const auto decodeAll = [](Samples& result) {
        for (const auto file : sampleFiles()) {
            std::ranges::copy(samplesOf(decoded(file)), std::back_inserter(result));
            // The halved file makes both threads run through damaged input as well; its result is
            // not needed.
            decoded(file.first(file.size() / 2));
        }
    };
    Samples here, there;
    std::thread other{decodeAll, std::ref(there)};
    decodeAll(here);
    // The other thread writes to its result until it is joined, so the comparison has to wait.
    other.join();
    EXPECT_EQ(here, there);
}

// Builds a file one pixel high: a header of 14 bytes, the ops and the end marker of 8. The width
// has a single byte, so it must stay below 256.
Bytes qoiFile(std::uint8_t width, std::uint8_t channels, const Bytes& ops) {
    return text("qoif") + Bytes{0, 0, 0, width, 0, 0, 0, 1, channels, 0} + ops +
           Bytes{0, 0, 0, 0, 0, 0, 0, 1};
}

TEST(Qoi, EveryOpByHand) {
    const Bytes ops{0xC0,                 // a run of the starting pixel, which also caches it at 53
                    0xFE, 1,    2,  3,    // cached at 23
                    0xFF, 4,    5,  6, 7, //
                    0x5B,                 // -1, 0, +1
                    0x99, 0x4C,           // green -7, red -4 more, blue +4 more: wraps
                    0xC1, 23,   53, 23};
    const Bytes start{0, 0, 0, 255}, first{1, 2, 3, 255}, wrapped{248, 254, 4, 7};
    // The ops yield ten pixels and the file claims eleven, so the last one is repeated instead of
    // reading the end marker as ops.
    const Bytes pixels = start + first + Bytes{4, 5, 6, 7} + Bytes{3, 5, 7, 7} + wrapped + wrapped + wrapped +
                         first + start + first + first;
    const Samples expected(pixels.begin(), pixels.end());
    EXPECT_EQ(samplesOf(decoded(qoiFile(11, 4, ops))), expected);
    // The channel count in the header only sets the default format: when alpha is asked for, the
    // values from the ops are still there.
    EXPECT_EQ(samplesOf(decoded(qoiFile(11, 3, ops), wantRgb | wantAlpha)), expected);
    EXPECT_EQ(samplesOf(decoded(qoiFile(2, 3, ops))), (Samples{0, 0, 0, 1, 2, 3}));
}

TEST(Qoi, Header) {
    const Bytes shortest = qoiFile(1, 3, {});
    EXPECT_EQ(decoded(shortest).format(), rgb8);
    EXPECT_EQ(decoded(shortest).dotsPerInch(), -1);
    // The header and the end marker make 14 + 8 = 22 bytes, so 21 is one too few.
    EXPECT_STREQ(decoded(std::span{shortest}.first(21)).errorMessage(), decodingFailed);
    // Offsets 7 and 11 make the width or height zero, and 8 raises the height to 0x18000001, or
    // 402,653,185 rows. Offsets 12 and 13 hold the channel count and the colour space.
    for (const auto& [offset, value] : {std::pair{7, 0}, {11, 0}, {8, 0x18}, {12, 2}, {12, 5}, {13, 2}}) {
        Bytes file = shortest;
        file[offset] = value;
        EXPECT_STREQ(decoded(file).errorMessage(), decodingFailed) << offset;
    }
}

/// Checksums are not verified.
Bytes chunk(std::string_view type, const Bytes& data) {
    return Bytes{0, 0, 0, static_cast<std::uint8_t>(data.size())} + text(type) + data + Bytes(4);
}

/// One pixel of 8 bits, whose row is deflated as a stored block.
Bytes pngFile(std::uint8_t colourType, const Bytes& chunks, std::uint8_t sample) {
    return text(pngSignature) + chunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, colourType, 0, 0, 0}) + chunks +
           chunk("IDAT", {0x78, 0x01, 1, 2, 0, 0xFD, 0xFF, 0, sample, 0, 0, 0, 0}) + chunk("IEND", {});
}

TEST(Png, Density) {
    // The aspect is x / y and the density comes from y: 5670 / 2835 = 2 and 2835 * 0.0254 =
    // 72.009. Without a unit only the aspect is known, and a zero leaves both at -1.
    const std::pair<Bytes, Resolution> cases[]{
        {{}, {-1, -1}},
        {chunk("pHYs", {0, 0, 0x16, 0x26, 0, 0, 0x0B, 0x13, 1}), {2, 72.009f}}, // 5670 x 2835 a metre
        {chunk("pHYs", {0, 0, 0, 3, 0, 0, 0, 2, 0}), {1.5f, -1}},
        {chunk("pHYs", {0, 0, 0, 3, 0, 0, 0, 0, 0}), {-1, -1}}};
    for (const auto& [chunks, expected] : cases) {
        const RasterImage image = decoded(pngFile(0, chunks, 77));
        EXPECT_EQ(samplesOf(image), Samples{77});
        EXPECT_EQ(image.pixelAspect(), expected.pixelAspect);
        EXPECT_NEAR(image.dotsPerInch(), expected.dotsPerInch, 0.001);
    }
}

TEST(Png, DepthAndChannelsAreLeftToTheDecoder) {
    const Bytes file = pngFileOf(imageOf(rgb16, {0x00FF, 0x8000, 0xFFFF}));
    EXPECT_EQ(samplesOf(decoded(file)), (Samples{0x00FF, 0x8000, 0xFFFF}));
    // Keeping the high byte turns 0x00FF into 0, while rounding 255 / 257 would give 1.
    EXPECT_EQ(samplesOf(decoded(file, want8Bit)), (Samples{0, 0x80, 0xFF})); // Converting would round.

    const Bytes green = pngFileOf(imageOf(rgb8, {0, 255, 0}));
    EXPECT_NEAR(samplesOf(decoded(green, wantGrey | wantNoAlpha)).at(0), 0.587 * 255, 1);
    EXPECT_EQ(samplesOf(decoded(green, wantGrey)), Samples{0});
}

TEST(Png, DamagedFiles) {
    // An empty data chunk before the real one is harmless.
    EXPECT_EQ(samplesOf(decoded(pngFile(0, chunk("IDAT", {}), 5))), Samples{5});
    // This chunk claims 0x7F000000 bytes, far more than the file holds.
    EXPECT_STREQ(decoded(pngFile(0, Bytes{0x7F, 0, 0, 0} + text("IDAT"), 5)).errorMessage(), decodingFailed);

    // A colour that the palette lacks must not be one that an earlier file left on the stack.
    const Samples earlier = samplesOf(decoded(pngFile(3, chunk("PLTE", Bytes(90, 7)), 29)));
    EXPECT_EQ(earlier, Samples(3, 7));
    EXPECT_NE(samplesOf(decoded(pngFile(3, chunk("PLTE", Bytes(3)), 29))), earlier);
}

TEST(Png, TooManyPixelsAreRefusedFromTheHeader) {
    Bytes file = pngFile(0, {}, 5);
    // The width starts at byte 16 and the height at 20, so these are their third bytes: 0x4001 is
    // 16,385.
    file[18] = file[22] = 0x40; // 16,385 x 16,385
    const AllocationCounter allocations;
    EXPECT_STREQ(decoded(file).errorMessage(), decodingFailed);
    // The low limit shows that the size was refused before any pixels were allocated.
    EXPECT_LT(allocations.bytes(), 100'000u);
}

TEST(Png, InflatingEndsWithTheData) {
    // In these cut streams, zeros decode as one match after another: of no bytes, or of 227.
    for (const auto file : {samples::endlessLongMatches(), samples::endlessEmptyMatches()}) {
        const AllocationCounter allocations;
        EXPECT_STREQ(decoded(file).errorMessage(), decodingFailed);
        // A message alone would not show that the output stopped growing. Empty matches add no
        // bytes at all, so a limit on the output could not end them.
        ASSERT_LT(allocations.bytes(), 100'000u);
    }
}

TEST(Png, WriterRefusals) {
    MemoryStream stream;
    EXPECT_FALSE(writePngImage({rgb8, 1, 1}, stream, 1));
    EXPECT_FALSE(writePngImage({rgbF32, 1, 1}, stream));
    EXPECT_FALSE(writePngImage({rgb8, 0, 1}, stream));
    EXPECT_FALSE(writePngImage({}, stream));
    // Each refusal has to come before the first byte is written, or the stream would be left with
    // part of a file.
    EXPECT_TRUE(stream.bytes().empty());
}

} // namespace
} // namespace mosaro
