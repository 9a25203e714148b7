#include "mosaro/codecs/zelk/zelk_codecs.h"
#include "support/allocation_counter.h"
#include "support/raster_images.h"
#include "zelk/zelk_encoder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace mosaro {
namespace {

using namespace support;
using enum PixelFormat;

const Bytes endMarker(4, 0xFF);

Bytes header(std::uint8_t width, std::uint8_t height, std::uint8_t channels, std::uint8_t bitDepth,
             std::uint8_t compression = 0) {
    return Bytes{'z', 'e', 'l', 'k', 0, 0, 0, width, 0, 0, 0, height, 1, channels, bitDepth, 0, compression} +
           Bytes{0x3F, 0xC0, 0, 0, 0x42, 0x90, 0, 0}; // 1.5 and 72
}

Samples times(int count, const Samples& pixel) {
    Samples samples;
    for (int i = 0; i < count; ++i) {
        samples.insert(samples.end(), pixel.begin(), pixel.end());
    }
    return samples;
}

Samples join(std::initializer_list<Samples> parts) {
    Samples samples;
    for (const Samples& part : parts) {
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

Samples widened(Samples tenBit) {
    for (double& sample : tenBit) {
        sample = static_cast<int>(sample) * 64 + static_cast<int>(sample) / 16;
    }
    return tenBit;
}

Samples decode(const Bytes& file) {
    return samplesOf(decoded(file));
}

TEST(ZelkColour, EveryOpByHand) {
    const Bytes ops{0xFD, 100,  110,  120,    // literal
                    0x1C,                     // green -3, red +2 more, blue -1 more
                    0x73,                     // green +3, red -2 more, blue +1 more
                    0xDA, 0xF1,               // green +10, red +7 more, blue -7 more
                    0xE1, 0x4F, 0x41,         // green -44, red +29 more, blue -31 more
                    0xE8, 0xE9, 0xFC, 7,      // alpha -4 and -3, grey
                    0x80,                     // the first colour again, with its alpha
                    0xFE, 255,  0,    1,   2, // literal with alpha, into entry 6
                    0xEF, 0x5C,               // alpha +3; green +1, red +1 more, blue -2 more: wraps
                    0x86, 0xF1,               // entry 6, and a run of 2
                    0xBF, 0xF8, 0x02,         // an entry never written, and a run of 3
                    0xFC, 9};
    const Samples expected =
        join({{100, 110, 120, 255, 99, 107, 116, 255, 100, 110, 120, 255, 117, 120, 123, 255},
              {102, 76, 48, 255, 7, 7, 7, 248, 100, 110, 120, 255, 255, 0, 1, 2, 1, 1, 0, 5},
              times(3, {255, 0, 1, 2}),
              times(4, {0, 0, 0, 0}),
              {9, 9, 9, 0}});
    EXPECT_EQ(decode(header(17, 1, 4, 8) + ops + endMarker), expected);

    Samples withoutAlpha = expected;
    std::erase_if(withoutAlpha, [i = 0](double) mutable { return ++i % 4 == 0; });
    EXPECT_EQ(decode(header(17, 1, 3, 8) + ops + endMarker), withoutAlpha);
}

TEST(ZelkColour, PredictsFromTheRowAbove) {
    constexpr std::uint8_t noChange = 0x4A;
    // In the fourth pixel the corner is below both neighbours in red, above in green, between in blue.
    const Bytes ops{0xFD, 10, 90, 50, 0xFD, 30, 20, 80, 0xFD, 20, 40, 45, noChange, noChange};
    EXPECT_EQ(decode(header(2, 3, 3, 8) + ops + endMarker),
              join({{10, 90, 50, 30, 20, 80, 20, 40, 45, 30, 20, 75}, times(2, {20, 40, 45})}));
}

TEST(ZelkColour, WhatTheOpsLeaveOutRepeatsThePreviousPixel) {
    const Bytes first{0xFC, 5};
    const Samples five{5, 5, 5, 255};
    EXPECT_EQ(decode(header(3, 2, 4, 8) + first + Bytes{0xFF, 0xFC, 6} + endMarker),
              join({times(3, five), times(3, {6, 6, 6, 255})}));
    for (const Bytes& tail : {Bytes{0xFD, 1, 2, 3}, Bytes(9, 0xE8), Bytes{0xE8, 0xE8, 0xFE, 1, 2, 3}}) {
        EXPECT_EQ(decode(header(2, 2, 4, 8) + first + tail), times(4, five));
    }
    // An op that alpha ops have pushed into the last four bytes still counts.
    EXPECT_EQ(decode(header(1, 1, 4, 8) + Bytes{0xE8, 0xE8, 0xE8, 0xFC, 5}), (Samples{5, 5, 5, 243}));
}

TEST(ZelkPlane, EveryOpByHand) {
    // A64 literal 100 | 7 +3 | 0 -4 | 9F +15 | 80 -16 | B1 B2 4 alpha -6, not -13 | B0 02 10 both |
    // 0 wraps | E run of 3 | F01 run of 5 | C run of 1 | 5 +1
    const Bytes ops{0xA6, 0x47, 0x09, 0xF8, 0x0B, 0x1B, 0x24, 0xB0, 0x02, 0x10, 0x0E, 0xF0, 0x1C, 0x50};
    EXPECT_EQ(decode(header(18, 1, 2, 8) + ops),
              join({{100, 255, 103, 255, 99, 255, 114, 255, 98, 255, 98, 249, 2, 16},
                    times(10, {254, 16}),
                    {255, 16}}));
}

TEST(ZelkPlane, PredictsTheMeanAndSurvivesAnyEnd) {
    // 10, 21; then (21 + 10 + 1) / 2 and (16 + 21 + 1) / 2.
    EXPECT_EQ(decode(header(2, 2, 1, 8) + Bytes{0xA0, 0xAA, 0x15, 0x44}), (Samples{10, 21, 16, 19}));
    EXPECT_EQ(decode(header(200, 2, 1, 8) + Bytes{0xA0, 0x7F, 0xFF, 0xA0, 0x10}), times(400, {7}));
    EXPECT_EQ(decode(header(3, 2, 2, 8) + Bytes{0xA0, 0x7B, 0x1B, 0x01}), times(6, {7, 255}));
}

TEST(ZelkTenBit, EveryColourOpByHand) {
    const Bytes ops = bits("11111101 0001100100 0011001000 0100101100"       // 100, 200, 300
                           "0 10000 0111 1000"                               // -16, red +7, blue -8
                           "10 0111 100 011"                                 // +7, red -4, blue +3
                           "110 0111111 100000 000001"                       // +63, red -32, blue +1
                           "11100 100000000 01111111 11111111"               // -256, red +127, blue -1: wraps
                           "11101 10000 111110 10000000 11111100 1111111111" // alpha -16, -128; grey
                           "11110 001 11110 111 00000001"                    // runs of 2 and 9
                           "11111110 0000000001 0000000010 0000000011 0000000100"
                           "11111111 11111100 0000000000"); // the end, and an op that must not count
    EXPECT_EQ(
        decode(header(20, 1, 4, 10) + ops),
        widened(join({{100, 200, 300, 1023, 91, 184, 276, 1023, 94, 191, 286, 1023, 125, 254, 350, 1023},
                      {1020, 1022, 93, 1023},
                      times(12, {1023, 1023, 1023, 879}),
                      times(3, {1, 2, 3, 4})})));
}

TEST(ZelkTenBit, GreyOpsAreShorterAndPredictTheMean) {
    const Bytes ops = bits("11111101 0001100100 0 01111 10 1000"   // 100, +15, -8
                           "110 1000000 11100 011111111"           // 104 - 64, 78 + 255
                           "11111110 0000000101 0000000110 1111"); // 5 with alpha 6; half an op
    EXPECT_EQ(decode(header(3, 3, 2, 10) + ops),
              widened(join({{100, 1023, 115, 1023, 107, 1023, 40, 1023, 333, 1023}, times(4, {5, 6})})));
}

TEST(Zelk, CodecsGiveTheChannelsAskedFor) {
    const ZelkInfo info{.width = 1, .height = 1, .channels = 1};
    const auto first = [](const HeapBlock& block, int count) {
        return Bytes(block.get(), block.get() + count);
    };
    EXPECT_EQ(first(decodeQoiPlane(Bytes{0xA0, 0x70}, info, 2), 2), (Bytes{7, 255}));
    EXPECT_EQ(first(decodeQoi10b(bits("0 00001"), info, 3), 6), (Bytes{64, 0, 64, 0, 64, 0}));
}

TEST(Zelk, HeaderAndCompression) {
    // An LZ4 block of six literal bytes.
    const Bytes block = Bytes{0x60, 0xFC, 9} + endMarker;
    const Bytes good = header(1, 1, 3, 8, 1) + Bytes{0, 0, 0, 6} + block;
    const RasterImage image = decoded(good);
    EXPECT_EQ(samplesOf(image), times(3, {9}));
    EXPECT_EQ(image.pixelAspect(), 1.5f);
    EXPECT_EQ(image.dotsPerInch(), 72.0f);

    const std::pair<int, std::uint8_t> faults[]{{7, 0},     {11, 0}, {8, 0x18}, {4, 0xFF}, {12, 2},
                                                {13, 0},    {13, 5}, {14, 9},   {15, 2},   {16, 2},
                                                {25, 0x80}, {28, 5}, {28, 7}};
    for (const auto& [offset, value] : faults) {
        Bytes file = good;
        file[offset] = value;
        EXPECT_STREQ(decoded(file).errorMessage(), "Image decoding failed") << offset;
    }
    for (std::size_t size = 4; size < good.size(); ++size) {
        EXPECT_STREQ(decoded(std::span{good}.first(size)).errorMessage(), "Image decoding failed") << size;
    }
    EXPECT_FALSE(decoded(header(1, 1, 1, 8) + Bytes(3)).hasPixels());
    EXPECT_FALSE(decoded(header(1, 1, 1, 10) + Bytes(4)).hasPixels());
}

TEST(Zelk, BelievesAStreamSizeOnlyIfTheBlockCanYieldIt) {
    // One literal zero, a match of 4 + 15 + 4,000 x 255 more, and five literals.
    const Bytes block = Bytes{0x1F, 0, 1, 0} + Bytes(4000, 255) + Bytes{0, 0x50} + Bytes(5);
    EXPECT_TRUE(decoded(header(1, 1, 1, 8, 1) + Bytes{0, 0x0F, 0x90, 0x79} + block).hasPixels());

    const Bytes boastful = header(1, 1, 1, 8, 1) + Bytes{0x7F, 0, 0, 0} + block;
    const AllocationCounter allocations;
    EXPECT_FALSE(decoded(boastful).hasPixels());
    EXPECT_LT(allocations.bytes(), 100'000u);
}

TEST(Zelk, TooWideForAnImage) {
    Bytes file = header(1, 1, 1, 8) + endMarker;
    file[4] = 1; // 16,777,217 pixels
    EXPECT_STREQ(decoded(file).errorMessage(), "Can't have an image that exceeds Mosaro size limitations");
}

/// Runs, revisited colours and steps of every size, so that an encoder needs all its ops.
RasterImage randomWalk(PixelFormat format) {
    const int channels = channelCount(format);
    const int levels = sampleDepth(format) == SampleDepth::bits8 ? 256 : 1024;
    std::minstd_rand random;
    Samples samples(channels);
    while (samples.size() < 200'000) {
        const int step = 1 << random() % 11;
        const int repeats = random() % 100 == 0 ? random() % 1200 : 1;
        Samples pixel(samples.end() - channels, samples.end());
        for (double& sample : pixel) {
            sample = (static_cast<int>(sample) + levels + random() % step - step / 2 % levels) % levels;
        }
        std::ranges::copy(times(repeats, pixel), std::back_inserter(samples));
    }
    return imageOf(format, levels == 256 ? samples : widened(samples));
}

TEST(ZelkEncoder, RoundTripsEveryFormat) {
    for (const PixelFormat format : {grey8, greyAlpha8, rgb8, rgba8, grey16, greyAlpha16, rgb16, rgba16}) {
        SCOPED_TRACE(formatIndex(format));
        const RasterImage walk = randomWalk(format);
        EXPECT_EQ(largestDifference(decoded(encodeZelk(walk, ZelkCompression::none)), walk), 0);

        const RasterImage picture = makeTestPicture(format, 83, 61);
        const RasterImage readBack = decoded(encodeZelk(picture));
        EXPECT_EQ(readBack.format(), format);
        EXPECT_LE(largestDifference(readBack, picture), sampleDepth(format) == SampleDepth::bits8 ? 0 : 63);
    }
}

} // namespace
} // namespace mosaro
