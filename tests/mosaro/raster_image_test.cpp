#include "support/allocation_counter.h"
#include "support/raster_images.h"

#include <cmath>
#include <gtest/gtest.h>

namespace mosaro {
namespace {

using namespace support;
using enum PixelFormat;

TEST(DecodeFlags, ChooseTheFormat) {
    const std::tuple<PixelFormat, int, PixelFormat> cases[]{
        {greyAlpha16, 0x1A0C00, rgba8}, {rgbaF32, 0x150C00, grey8}, {rgba16, 0x10000, greyAlpha16},
        {grey16, 0xA0000, rgba16},      {rgba8, 0x40000, rgb8},     {greyAlpha8, 0x480000, rgbaF32},
        {rgbF32, 0x200000, rgb16},      {rgb8, 0xFFFF, rgb8},       {none, 0x1A0C00, none},
        {rgb8, 0x90000, none},          {rgb8, 0x60000, none},      {rgb8, 0x300000, none},
        {rgb8, 0x500000, none},         {rgb8, 0x600000, none}};
    for (const auto& [format, flags, expected] : cases) {
        EXPECT_EQ(applyDecodeFlags(format, DecodeFlags{flags}), expected) << std::hex << flags;
    }
}

TEST(PixelFormatDeathTest, NoneHasNoSize) {
    EXPECT_DEATH(bytesPerPixel(none), "");
}

TEST(PixelStorage, Layout) {
    struct Case {
        StorageRequest request;
        int pitch, offset, layerStride;
    };
    const Case cases[]{
        {{rgb8, 1, 3, 2}, 9, 0, 0},
        {{rgba8, 1, 10, 3, StorageFlags{0x102}}, 56, 2 * 56 + 8, 0}, // Border 2, groups of 4.
        {{rgba8, 2, 10, 3, StorageFlags{0x102}}, 56, 2 * 56 + 8, 7 * 56},
        {{grey16, 1, 5, 1, StorageFlags{0x0C}}, 24, 0, 0},  // 7 trailing pixels.
        {{rgb8, 1, 3, 2, StorageFlags{0x30}, 3}, 16, 8, 0}, // Aligned to 8, after 3 bytes of scratch.
        {{grey8, 1, 4, 1, storeBottomUp}, -4, 0, 0},
        {{grey8, 2, 4, 3, storeBottomUp | storeTopDown}, -4, 8, 12}};
    for (const auto& [request, pitch, offset, layerStride] : cases) {
        const auto storage = allocatePixelStorage(request);
        ASSERT_TRUE(storage);
        EXPECT_EQ(storage->pitch, pitch);
        EXPECT_EQ(storage->pixels - storage->allocation.get(), offset);
        EXPECT_EQ(storage->layerStride, layerStride);
    }
}

TEST(PixelStorage, RefusesWhatIsTooLargeWithoutOverflow) {
    constexpr int side = 16'777'216;
    const StorageRequest requests[]{{grey8, -1, 1, 1},          {grey8, 4'194'304, 1, 1},
                                    {grey8, 1, -1, 1},          {grey8, 1, 1, side + 1},
                                    {grey8, 1, side, 2049},     {grey8, 2, 65'536, 32'768},
                                    {rgbaF32, 4096, side, side}}; // Exactly 2^64 bytes.
    for (const StorageRequest& request : requests) {
        EXPECT_FALSE(allocatePixelStorage(request));
    }
    EXPECT_STREQ(RasterImage(grey8, side + 1, 1).errorMessage(), "Out of memory");
}

TEST(RasterImage, ReportsTheConstraintsThatItsStorageMeets) {
    const auto met = [](const RasterImage& image) { return static_cast<int>(image.satisfiedStorageFlags()); };
    constexpr int alignmentBits = 0x70;
    EXPECT_EQ(met({rgba8, 6, 2}), 0xC31);
    EXPECT_EQ(met({grey8, 5, 2, storeBottomUp}), 0x200);
    EXPECT_EQ(met({grey8, 5, 2, StorageFlags{0x70}}), 0x47F); // Rows with a gap are not contiguous.
    EXPECT_EQ(met({grey8, 7, 2, StorageFlags{0x83}}), 0x487);
    EXPECT_EQ(met({grey8, 3, 2, {}, 2}), 0xC00);
    EXPECT_EQ(met({grey8, 0, 2}) & ~alignmentBits, 0xE03);
}

TEST(RasterImage, HandsItsBlockOver) {
    RasterImage first = imageOf(grey8, {1, 2});
    const std::uint8_t* const pixels = first.row(0);
    RasterImage second = std::move(first);
    EXPECT_FALSE(first.hasPixels());
    EXPECT_STREQ(first.errorMessage(), "Uninitialized image");

    const PixelStorage storage = second.takeStorage();
    EXPECT_EQ(storage.allocation.get(), pixels);
    EXPECT_EQ(storage.pixels, pixels);
    EXPECT_EQ(storage.pitch, 2);
    EXPECT_FALSE(second.hasPixels());
    EXPECT_STREQ(second.errorMessage(), "Image has no type");
}

TEST(Conversion, Samples) {
    struct Case {
        PixelFormat from;
        Samples pixel;
        PixelFormat to;
        Samples expected;
    };
    const Case cases[]{{rgba8, {10, 200, 30, 40}, grey8, {10}},
                       {rgba8, {10, 200, 30, 40}, greyAlpha8, {10, 40}},
                       {rgba8, {10, 200, 30, 40}, greyAlpha16, {80 * 257, 40 * 257}},
                       {greyAlpha8, {7, 8}, rgb8, {7, 7, 7}},
                       {rgb8, {1, 2, 3}, rgba8, {1, 2, 3, 255}},
                       {rgb16, {65535, 0, 0}, grey8, {85}},
                       {rgb16, {128, 129, 65535}, rgba8, {0, 1, 255, 255}},
                       {grey8, {128}, greyF32, {128 / 255.0f}},
                       {grey16, {3}, rgbaF32, {3 / 65535.0f, 3 / 65535.0f, 3 / 65535.0f, 1}},
                       {rgbaF32, {0.5, 0, 1, 0.25}, rgba16, {32768, 0, 65535, 16384}},
                       {rgbaF32, {-1, 4, 3, 2}, greyAlphaF32, {2, 2}},
                       {rgbaF32, {-0.1, 1.5, NAN, INFINITY}, rgba8, {0, 255, 0, 255}},
                       {rgbF32, {1e30, NAN, -INFINITY}, grey16, {21845}}};
    for (const auto& [from, pixel, to, expected] : cases) {
        // Long enough for the vector loop and its tail.
        Samples row, expectedRow;
        for (int x = 0; x < 37; ++x) {
            row.insert(row.end(), pixel.begin(), pixel.end());
            expectedRow.insert(expectedRow.end(), expected.begin(), expected.end());
        }
        RasterImage image = imageOf(from, row);
        EXPECT_TRUE(image.convertFormat(to));
        EXPECT_EQ(samplesOf(image), expectedRow) << formatIndex(from) << " to " << formatIndex(to);
    }
}

TEST(Conversion, EveryGreySurvivesEveryPairOfFormats) {
    Samples ramp;
    for (int level = 0; level < 256; ++level) {
        ramp.push_back(level);
    }
    for (int pair = 0; pair < 12 * 12; ++pair) {
        RasterImage image = imageOf(grey8, ramp);
        for (const PixelFormat format : {PixelFormat{pair / 12}, PixelFormat{pair % 12}, grey8}) {
            ASSERT_TRUE(image.convertFormat(format));
        }
        EXPECT_EQ(samplesOf(image), ramp) << pair;
    }
}

TEST(Conversion, EveryLayoutKeepsThePixelsAndItsPromises) {
    for (int bits = 0; bits < 0x400; ++bits) {
        const auto flags = static_cast<StorageFlags>(bits);
        RasterImage image{grey8, 5, 3, {}, 2};
        image.row(2, 1)[4] = 9;
        const AllocationCounter allocations;
        ASSERT_TRUE(image.convertFormat(rgb16, flags));
        EXPECT_EQ(allocations.count(), 1u);
        EXPECT_TRUE(storageSuits(image.satisfiedStorageFlags(), flags)) << bits;

        // Everything promised around the rows is the image's own to write.
        const auto [multipleLog2, trailingLog2, alignmentLog2, border] = StoragePadding::of(flags);
        const int after = std::max({border, (1 << trailingLog2) - 1, -5 & ((1 << multipleLog2) - 1)});
        for (const int layer : {0, 1}) {
            for (int y = -border; y < 3 + border; ++y) {
                std::fill_n(image.row(y, layer) - 6 * border, 6 * border, 1);
                std::fill_n(image.row(y, layer) + 6 * 5, 6 * after, 1);
            }
        }
        EXPECT_EQ(samplesOf(image), Samples(45));
        EXPECT_EQ(image.row<std::uint16_t>(2, 1)[14], 9 * 257);
    }
}

TEST(Conversion, RewritesOnlyWhenItMust) {
    RasterImage image = makeTestPicture(rgb8, 8, 3);
    const Samples samples = samplesOf(image);
    RasterImage withoutPixels;
    RasterImage empty{grey8, 0, 3};

    const AllocationCounter allocations;
    EXPECT_TRUE(image.convertFormat(rgb8, StorageFlags{0xC03}));
    EXPECT_EQ(image.storageFlags(), StorageFlags{0xC03});
    for (RasterImage* other : {&withoutPixels, &empty}) {
        EXPECT_TRUE(other->convertFormat(rgba16, storeBottomUp));
        EXPECT_EQ(other->format(), rgba16);
    }
    EXPECT_EQ(allocations.count(), 0u);

    EXPECT_TRUE(image.convertFormat(rgb8, storeBottomUp));
    EXPECT_EQ(image.pitch(), -24);

    // Each asks for one thing that the layout before it lacks.
    const std::pair<StorageFlags, int> pitches[]{{storeTopDown, 24},
                                                 {StoragePadding{.border = 1}.flags(), 30},
                                                 {storeContiguous, 24},
                                                 {StoragePadding{.trailingLog2 = 1}.flags(), 27},
                                                 {StoragePadding{.alignmentLog2 = 4}.flags(), 32}};
    for (const auto& [flags, pitch] : pitches) {
        EXPECT_TRUE(image.convertFormat(rgb8, flags));
        EXPECT_EQ(image.pitch(), pitch);
    }
    EXPECT_EQ(samplesOf(image), samples);
}

TEST(Conversion, Failures) {
    constexpr auto unsupported = "Unsupported image pixel type conversion";
    RasterImage image{grey8, 2, 2};
    EXPECT_FALSE(image.convertFormat(none));
    EXPECT_STREQ(image.errorMessage(), unsupported);
    EXPECT_EQ(image.format(), none);
    EXPECT_FALSE(image.convertFormat(grey8)) << "its pixels have no format any more";

    RasterImage withoutLayers{grey8, 2, 2, {}, 0};
    EXPECT_FALSE(withoutLayers.convertFormat(grey8, storeBottomUp));
    EXPECT_STREQ(withoutLayers.errorMessage(), unsupported);

    RasterImage tall{grey8, 0, 16'777'216, {}, 2};
    EXPECT_FALSE(tall.convertFormat(rgbaF32, StorageFlags{0xF0}));
    EXPECT_STREQ(tall.errorMessage(), "Out of memory");
    EXPECT_TRUE(tall.hasPixels());
}

} // namespace
} // namespace mosaro
