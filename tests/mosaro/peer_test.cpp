#include "support/peer_codecs.h"

#include <gtest/gtest.h>

namespace mosaro {
namespace {

using namespace support;
using enum PixelFormat;

RasterImage decodedByPeer(const Bytes& jpegFile, PixelFormat format) {
    RasterImage image;
    image.adopt(peer::readJpeg(jpegFile, format), {});
    return image;
}

struct ScanType {
    PixelFormat format;
    int across, down;
};

constexpr ScanType scanTypes[]{{grey8, 1, 1}, {rgb8, 1, 1}, {rgb8, 2, 1}, {rgb8, 1, 2}, {rgb8, 2, 2}};

TEST(JpegAgainstPeer, EveryScanTypeAtOddSizes) {
    constexpr std::pair<int, int> sizes[]{{1, 1},   {2, 3},   {7, 9},   {8, 8},    {9, 17},
                                          {16, 16}, {17, 15}, {24, 33}, {201, 135}};
    for (const auto [format, across, down] : scanTypes) {
        for (const auto& [width, height] : sizes) {
            SCOPED_TRACE(testing::Message() << channelCount(format) << " channels, luma " << across << " x "
                                            << down << ", " << width << " x " << height);
            const RasterImage source = makeTestPicture(format, width, height, 20);
            const Bytes file = peer::writeJpeg(source, {across, down});
            const RasterImage ours = decoded(file);
            const RasterImage theirs = decodedByPeer(file, format);
            ASSERT_EQ(ours.format(), format);
            if (across * down == 1) {
                EXPECT_LE(largestDifference(ours, theirs), 3);
            } else {
                // The two upsample differently; ours must be about as true to the source.
                EXPECT_GT(peakSignalToNoise(ours, theirs), width > 100 ? 40 : 30);
                EXPECT_GT(peakSignalToNoise(ours, source), peakSignalToNoise(theirs, source) - 2);
            }

            for (const auto& [progressive, restarts] :
                 {std::pair{true, 0}, {false, 1}, {true, 1}, {true, 5}}) {
                const Bytes twin = peer::writeJpeg(source, {across, down, progressive, restarts});
                EXPECT_EQ(largestDifference(decoded(twin), ours), 0) << progressive << ", " << restarts;
            }
        }
    }
}

TEST(JpegAgainstPeer, ExtremeQualities) {
    // The lowest needs 16-bit quantisation tables; the highest, on noise, the longest codes.
    const RasterImage source = makeTestPicture(rgb8, 96, 80, 200);
    for (const int quality : {2, 100}) {
        for (const bool progressive : {false, true}) {
            const Bytes file = peer::writeJpeg(source, {.progressive = progressive, .quality = quality});
            EXPECT_LE(largestDifference(decoded(file), decodedByPeer(file, rgb8)), 3) << quality;
        }
    }
}

TEST(JpegAgainstPeer, WidestFrame) {
    const Bytes file = peer::writeJpeg(makeTestPicture(rgb8, 16384, 3), {1, 2});
    EXPECT_GT(peakSignalToNoise(decoded(file), decodedByPeer(file, rgb8)), 30);
}

TEST(PngAgainstPeer, ReadsEveryKind) {
    constexpr int grey = 0, rgb = 2, palette = 3, greyAlpha = 4, rgba = 6;
    const std::pair<int, std::vector<int>> kinds[]{{grey, {1, 2, 4, 8, 16}},
                                                   {rgb, {8, 16}},
                                                   {palette, {1, 2, 4, 8}},
                                                   {greyAlpha, {8, 16}},
                                                   {rgba, {8, 16}}};
    for (const auto& [type, depths] : kinds) {
        for (const int depth : depths) {
            for (int variant = 0; variant < (type < greyAlpha ? 4 : 2); ++variant) {
                SCOPED_TRACE(testing::Message()
                             << "type " << type << ", depth " << depth << ", variant " << variant);
                const Bytes file = peer::writePng({type, depth, variant % 2 == 1, variant >= 2}, 13, 10);
                const RasterImage expected = peer::readPng(file);
                EXPECT_EQ(decoded(file).format(), expected.format());
                EXPECT_EQ(largestDifference(decoded(file), expected), 0);
            }
        }
    }
}

TEST(PngAgainstPeer, WritesEveryIntegerFormatFromAnyStorage) {
    for (const PixelFormat format : {grey8, grey16, greyAlpha8, greyAlpha16, rgb8, rgb16, rgba8, rgba16}) {
        for (const StorageFlags flags : {storeTopDown, storeBottomUp | StoragePadding{.border = 2}.flags()}) {
            RasterImage image = makeTestPicture(format, 37, 21);
            ASSERT_TRUE(image.convertFormat(format, flags));
            const RasterImage readBack = peer::readPng(pngFileOf(image));
            EXPECT_EQ(readBack.format(), format);
            EXPECT_EQ(largestDifference(readBack, image), 0) << formatIndex(format);
        }
    }
}

} // namespace
} // namespace mosaro
