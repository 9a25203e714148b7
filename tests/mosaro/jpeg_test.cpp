#include "mosaro/codecs/jpeg/colour.h"
#include "mosaro/codecs/jpeg/jpeg.h"
#include "mosaro/codecs/jpeg/transform.h"
#include "sample_files.h"
#include "support/raster_images.h"
#include "support/reference_jpeg.h"

#include <gtest/gtest.h>
#include <random>

namespace mosaro {
namespace {

using namespace support;
using enum JpegError;

Bytes word(std::size_t value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

Bytes segment(std::uint8_t marker, const Bytes& contents) {
    return Bytes{0xFF, marker} + word(contents.size() + 2) + contents;
}

/// Every code has four bits and is its symbol's index.
Bytes huffmanTable(std::uint8_t classAndNumber, const Bytes& symbols) {
    return segment(0xC4, Bytes{classAndNumber, 0, 0, 0, static_cast<std::uint8_t>(symbols.size())} +
                             Bytes(12) + symbols);
}

Bytes frameHeader(std::uint8_t marker, int width, int height, const Bytes& samplingFactors) {
    Bytes contents = Bytes{8} + word(height) + word(width) + Bytes(1, samplingFactors.size());
    for (std::uint8_t identifier = 1; const std::uint8_t factors : samplingFactors) {
        contents = contents + Bytes{identifier++, factors, 0};
    }
    return segment(marker, contents);
}

Bytes greyScan(std::uint8_t start, std::uint8_t end, std::uint8_t approximation) {
    return segment(0xDA, {1, 1, 0x00, start, end, approximation});
}

/// One flat grey block of level 128 + 5. A test changes the pieces that it is about.
struct Pieces {
    Bytes start{0xFF, 0xD8};
    Bytes extra;
    Bytes quantisation = segment(0xDB, Bytes{0} + Bytes(64, 8));
    Bytes dcTable = huffmanTable(0x00, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16});
    Bytes acTable = huffmanTable(0x10, {0x00, 0xF0, 0xE1, 0xF1, 0x02, 0x0F});
    Bytes frame = frameHeader(0xC0, 8, 8, {0x11});
    Bytes scan = greyScan(0, 63, 0);
    Bytes data = bits("0011 101 0000");

    Bytes file() const {
        return start + extra + quantisation + dcTable + acTable + frame + scan + data + Bytes{0xFF, 0xD9};
    }
};

Pieces progressive(const Bytes& scan, const Bytes& data = {}) {
    return {.frame = frameHeader(0xC2, 8, 8, {0x11}), .scan = scan, .data = data};
}

JpegError errorOf(const Pieces& pieces) {
    const Bytes file = pieces.file();
    MemoryStream stream{file};
    DecodedPixels result;
    const JpegError error = decodeJpegImage(stream, componentsOfFile, result);
    EXPECT_EQ(result.block == nullptr, failed(error));
    return error;
}

Bytes exif(const Bytes& tiff) {
    return segment(0xE1, Bytes{'E', 'x', 'i', 'f', 0, 0} + tiff);
}

const Bytes bigEndianTiff{'M', 'M', 0, 42, 0, 0, 0, 8};

TEST(Jpeg, NamesEachFault) {
    const Bytes soi{0xFF, 0xD8};
    const Bytes colourFrame = frameHeader(0xC0, 8, 8, {0x11, 0x11, 0x11});
    const Bytes twoBlocks = frameHeader(0xC0, 16, 8, {0x11});
    const Bytes restartEachBlock = segment(0xDD, word(1));
    const auto countsOfLongest = [](std::uint8_t fifteen, std::uint8_t sixteen) {
        return segment(0xC4, Bytes{3} + Bytes(14) + Bytes{fifteen, sixteen} + Bytes(fifteen + sixteen));
    };
    const std::pair<Pieces, JpegError> cases[]{
        {{}, none},
        {{.start = Bytes(4095) + soi}, none},
        {{.start = Bytes(4096) + soi}, noStartOfImage},
        {{.start = Bytes(10) + soi + Bytes{0}}, noStartOfImage},
        {{.start = Bytes{0, 0xFF, 0xD9} + soi}, noStartOfImage},
        {{.extra = Bytes{1, 0xFF, 0, 0xFF, 0xFF} + segment(0xFE, Bytes(20'000, 0xFF))}, none},
        {{.extra = {0xFF, 0xD3}}, strayMarker},
        {{.extra = {0xFF, 0xFE, 0, 1}}, badSegmentLength},
        {{.extra = {0xFF, 0xE1, 0, 1}}, badSegmentLength},
        {{.extra = segment(0xE0, Bytes(4))}, badSegmentLength},
        {{.extra = segment(0xCC, {})}, arithmeticCoding},
        {{.extra = segment(0xDD, Bytes(3))}, badRestartLength},
        {{.extra = {0xFF, 0xDB, 0, 1}}, badQuantisationLength},
        {{.extra = segment(0xDB, Bytes{4} + Bytes(64))}, badQuantisationNumber},
        {{.extra = segment(0xDB, Bytes{0x10} + Bytes(127))}, shortQuantisationSegment},
        {{.extra = {0xFF, 0xC4, 0, 1}}, badHuffmanLength},
        {{.extra = segment(0xC4, Bytes{0, 2} + Bytes(16))}, badHuffmanLength},
        {{.extra = huffmanTable(0x14, {})}, badHuffmanSlot},
        {{.extra = countsOfLongest(0, 255)}, none},
        {{.extra = countsOfLongest(1, 255)}, badHuffmanCounts},
        {{.extra = huffmanTable(1, Bytes(16))}, none},
        {{.extra = huffmanTable(1, Bytes(17))}, badHuffmanCounts},
        {{.acTable = huffmanTable(0x04, {0})}, none}, // DC table 4 shares the slot of AC table 0.
        {{.extra = exif({'M', 'I', 0, 42, 0, 0, 0, 0})}, corruptData},
        {{.extra = exif({'I', 'I', 0, 42, 0, 0, 0, 0})}, corruptData},
        {{.extra = exif({'M', 'M', 0, 42, 0, 0, 0, 9})}, corruptData},
        {{.extra = exif(bigEndianTiff + Bytes{0, 0, 0, 0, 0, 14, 0, 0, 0, 0, 0, 8})},
         corruptData}, // A circle.
        {{.frame = frameHeader(0xC1, 16'384, 1, {0x11})}, none},
        {{.frame = frameHeader(0xC3, 8, 8, {0x11})}, unsupportedFrameType},
        {{.frame = frameHeader(0xC9, 8, 8, {0x11})}, arithmeticCoding},
        {{.frame = frameHeader(0xC0, 16'385, 8, {0x11})}, badWidth},
        {{.frame = frameHeader(0xC0, 8, 0, {0x11})}, badHeight},
        {{.frame = segment(0xC0, {12, 0, 8, 0, 8, 1, 1, 0x11, 0})}, badPrecision},
        {{.frame = segment(0xC0, {8, 0, 8, 0, 8, 1, 1, 0x11})}, badFrameLength},
        {{.frame = frameHeader(0xC0, 8, 8, Bytes(5, 0x11))}, tooManyComponents},
        {{.frame = frameHeader(0xC2, 8, 8, Bytes(4, 0x11))}, unsupportedComponentCount},
        {{.frame = frameHeader(0xC0, 8, 8, {0x22})}, unsupportedSampling},
        {{.frame = frameHeader(0xC0, 8, 8, {0x22, 0x11, 0x22})}, unsupportedSampling},
        {{.frame = frameHeader(0xC0, 8, 8, {0x01, 0x11, 0x11})}, unsupportedSampling},
        {{.quantisation = {}}, noUsableScan},
        {{.scan = {}}, noUsableScan},
        {{.frame = colourFrame}, noUsableScan},
        {{.frame = colourFrame, .scan = segment(0xDA, {3, 1, 0, 1, 0, 2, 0, 0, 63, 0})}, noUsableScan},
        {{.scan = greyScan(9, 3, 0xFF)}, none},
        {{.data = bits("1011")}, corruptData},                // DC symbol 16.
        {{.data = bits("0000 0001 0001 0001 0010 1")}, none}, // Coefficient 63.
        {{.data = bits("0000 0001 0001 0001 0011 1")}, corruptData},
        {{.data = bits("0000 0001 0001 0001 0001")}, corruptData},
        {{.data = {0x00, 0xFF, 0xD0}}, strayMarker},
        {{.extra = restartEachBlock, .frame = twoBlocks, .data = {0x00, 0xFF, 0xFF, 0xD0, 0x00}}, none},
        {{.extra = restartEachBlock, .frame = twoBlocks, .data = {0x00, 0xFF, 0xD1, 0x00}}, badRestartMarker},
        {{.extra = restartEachBlock, .frame = twoBlocks, .data = Bytes(1600) + Bytes{0xFF, 0xD0}},
         badRestartMarker},
        {progressive(greyScan(0, 0, 0x0D)), none},
        {progressive(greyScan(0, 0, 0x0E)), badSuccessiveApproximation},
        {progressive(greyScan(0, 0, 0x31)), badSuccessiveApproximation},
        {progressive(greyScan(0, 1, 0)), badSpectralSelection},
        {progressive(greyScan(5, 4, 0)), badSpectralSelection},
        {progressive(greyScan(1, 64, 0)), badSpectralSelection},
        {progressive(segment(0xDA, {2, 1, 0, 1, 0, 1, 5, 0})), badSpectralSelection},
        {progressive(segment(0xDA, {0, 0, 0, 0})), badScanLength},
        {progressive(segment(0xDA, {1, 9, 0, 0, 0, 0})), unknownScanComponent},
        {progressive(segment(0xDA, {1, 1, 0xF0, 1, 5, 0})), none},
        {progressive(segment(0xDA, {1, 1, 0x0F, 1, 5, 0})), undefinedHuffmanTable},
        {progressive(greyScan(0, 0, 0), bits("1011")), corruptData},
        {progressive(greyScan(49, 63, 0), bits("0011 1")), corruptData},
        {progressive(greyScan(1, 63, 0x10), bits("0100")), corruptData},
        {progressive(soi), noUsableScan},
        {{.frame = segment(0xC2, {8, 0, 8, 0, 8, 1, 1, 0x11, 200}), .scan = {}}, undefinedQuantisationTable}};
    for (const auto& entry : cases) {
        EXPECT_EQ(static_cast<int>(errorOf(entry.first)), static_cast<int>(entry.second))
            << "case " << &entry - cases;
    }
}

TEST(Jpeg, ScansCannotGoOnForEver) {
    Bytes longestProgression;
    for (int shift = 13; shift >= 0; --shift) {
        const std::uint8_t approximation = (shift == 13 ? 0 : (shift + 1) << 4) | shift;
        longestProgression =
            longestProgression + greyScan(0, 0, approximation) + greyScan(1, 63, approximation);
    }
    EXPECT_EQ(errorOf(progressive(longestProgression)), none);
    EXPECT_EQ(errorOf(progressive(longestProgression + greyScan(5, 5, 0))), badSuccessiveApproximation);
}

TEST(Jpeg, EntropyCodedDataByHand) {
    EXPECT_EQ(samplesOf(decoded(Pieces{}.file())), Samples(64, 133));
    const auto twoBlocks = [](const Bytes& data) {
        const Samples row =
            samplesOf(decoded(Pieces{.frame = frameHeader(0xC0, 9, 1, {0x11}), .data = data}.file()));
        return Samples{row.at(0), row.at(8)};
    };
    // -8, then +255 with its eight 1-bits as a stuffed byte.
    EXPECT_EQ(twoBlocks(bits("0100 0111 0000 1000 11111111 00000000 0000")), (Samples{120, 255}));
    // Where the data ends, the level stays.
    EXPECT_EQ(twoBlocks(bits("0100 1111 0000 1111")), (Samples{143, 143}));
}

TEST(Jpeg, CoefficientsThatOverflowAreHarmless) {
    std::string block = "1010 111111101111111";
    for (int k = 1; k < 64; ++k) {
        block += " 0101 111111101111111";
    }
    Pieces pieces{.quantisation = segment(0xDB, Bytes{0x10} + Bytes(128, 0xFF)), .data = {}};
    for (const std::uint8_t byte : bits(block)) {
        pieces.data = pieces.data + (byte == 0xFF ? Bytes{0xFF, 0} : Bytes{byte});
    }
    EXPECT_EQ(samplesOf(decoded(pieces.file())).size(), 64u);
}

TEST(Jpeg, Resolution) {
    const auto jfif = [](std::uint8_t unit, int horizontal, int vertical) {
        return segment(0xE0, Bytes{'J', 'F', 'I', 'F', 0, 1, 1, unit} + word(horizontal) + word(vertical));
    };
    const auto entry = [](int tag, const Bytes& value) { return word(tag) + Bytes(6) + value; };
    const auto twoDirectories = [&](std::uint8_t unit) {
        return exif(bigEndianTiff + word(2) + entry(282, {0, 0, 0, 68}) +
                    entry(283, {0, 0, 0, 68}) + // 8 to 38
                    Bytes{0, 0, 0, 38} + word(2) + entry(283, {0, 0, 0, 76}) + entry(296, {0, unit, 0, 0}) +
                    Bytes(4) + Bytes{0, 0, 0, 236, 0, 0, 0, 1} + Bytes{0, 0, 0, 236, 0, 0, 0, 2});
    };
    const Bytes littleEndian = Bytes{'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0, 0x1B, 0x01} + Bytes(6) +
                               Bytes{26, 0, 0, 0, 0, 0, 0, 0, 144, 0, 0, 0, 1, 0, 0, 0};
    const std::pair<Bytes, Resolution> cases[]{
        {{}, {-1, -1}},
        {jfif(0, 3, 2), {1.5f, -1}},
        {jfif(1, 150, 300), {0.5f, 300}},
        {jfif(2, 118, 118), {1, 299.72f}},
        {jfif(1, 96, 96) + jfif(7, 2, 1), {2, 96}},
        {jfif(0, 1, 0), {-1, -1}},
        {segment(0xE1, Bytes(20, 'x')), {-1, -1}},
        {exif({'M', 'M', 0, 42, 0, 0, 0, 0}), {1, 72}},
        {twoDirectories(2), {2, 118}},
        {twoDirectories(3), {2, 299.72f}},
        {jfif(1, 96, 96) + twoDirectories(1), {1, 96}},
        {exif(littleEndian), {0.5f, 144}},
        {exif({littleEndian.begin(), littleEndian.end() - 1}), {1, 72}},   // The rational is cut.
        {exif({littleEndian.begin(), littleEndian.end() - 12}), {1, 72}}}; // The directory is cut.
    for (const auto& item : cases) {
        SCOPED_TRACE(&item - cases);
        const RasterImage image = decoded(Pieces{.extra = item.first}.file());
        EXPECT_EQ(image.errorMessage(), nullptr);
        EXPECT_EQ(image.pixelAspect(), item.second.pixelAspect);
        EXPECT_NEAR(image.dotsPerInch(), item.second.dotsPerInch, 0.001);
    }
}

TEST(Jpeg, RequestedComponents) {
    const Samples rgb = samplesOf(decoded(samples::sequentialJpeg()));
    Samples rgba, luminance, redAndAlpha;
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgba.insert(rgba.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
        luminance.push_back(
            static_cast<int>(19595 * rgb[i] + 38470 * rgb[i + 1] + 7471 * rgb[i + 2] + 32768) >> 16);
        redAndAlpha.insert(redAndAlpha.end(), {rgb[i], 255});
    }
    ASSERT_EQ(luminance.size(), 21u * 19);
    EXPECT_EQ(samplesOf(decoded(samples::progressiveJpeg(), wantRgb | wantAlpha)), rgba);
    EXPECT_EQ(samplesOf(decoded(samples::sequentialJpeg(), wantGrey | wantNoAlpha)), luminance);
    EXPECT_EQ(samplesOf(decoded(samples::sequentialJpeg(), wantGrey | wantAlpha)), redAndAlpha);

    const Bytes greyPixel = Pieces{.frame = frameHeader(0xC0, 1, 1, {0x11})}.file();
    EXPECT_EQ(samplesOf(decoded(greyPixel, wantRgb | wantNoAlpha)), Samples(3, 133));
    EXPECT_EQ(samplesOf(decoded(greyPixel, wantRgb | wantAlpha)), (Samples{133, 133, 133, 255}));
}

TEST(JpegKernels, TransformsEqualTheirPlainTwins) {
    std::minstd_rand random;
    for (int trial = 0; trial < 64 * 40; ++trial) {
        jpeg::Block block{.count = trial % 64 + 1};
        for (int k = 0; k < block.count; ++k) {
            const int limit = k == 0 ? 1100 : 8 << (trial / 64 % 6);
            block.coefficients[jpeg::zigzag[k]] = static_cast<int>(random() % (2 * limit)) - limit;
        }
        std::array<std::uint8_t, 64> samples{};
        jpeg::inverseDct(block, samples.data(), 8);
        ASSERT_EQ(samples, reference::inverseDct(block.coefficients)) << trial;

        std::array<std::uint8_t, 256> expanded{};
        jpeg::expandChroma(block, expanded.data(), 16);
        ASSERT_EQ(expanded, reference::expandChroma(block.coefficients)) << trial;
    }
}

TEST(JpegKernels, ColourEqualsItsPlainTwinForAllChroma) {
    std::minstd_rand random;
    for (const bool halfWidth : {false, true}) {
        for (int cb = 0; cb < 256; ++cb) {
            Bytes luma(256), blue(256), red(256);
            for (int x = 0; x < 256; ++x) {
                luma[x] = random() % 256;
                blue[x] = (cb + x) % 256;
                red[x] = x;
            }
            std::array<std::array<std::uint8_t, 4>, 256> rgba{};
            jpeg::convertToRgba({luma.data(), blue.data(), red.data(), halfWidth},
                                reinterpret_cast<std::uint8_t*>(&rgba), 256);
            for (int x = 0; x < 256; ++x) {
                const int chromaX = halfWidth ? x / 2 : x;
                ASSERT_EQ(rgba[x], reference::rgbaOf(luma[x], blue[chromaX], red[chromaX]));
            }
        }
    }
}

} // namespace
} // namespace mosaro
