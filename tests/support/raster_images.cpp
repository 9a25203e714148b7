/*
 * Builds deterministic test pictures, moves pixels between images and flat lists of doubles, and
 * measures how far two images differ. Sample types are sorted out in `visitRow`, so that `setRow`
 * and `samplesOf` serve 8-bit, 16-bit and float images alike. The comparisons work on the lists
 * from `samplesOf`, in the units of the image's own format.
 */
#include "support/raster_images.h"

#include "mosaro/codecs/png.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace support {
namespace {

using namespace mosaro;

/// Calls `visit` with the row as a span of its sample type.
template <typename Image>
void visitRow(Image& image, int y, auto visit) {
    // Counts samples rather than bytes, so it holds for each depth.
    const auto count = static_cast<std::size_t>(image.width() * channelCount(image.format()));
    switch (sampleDepth(image.format())) {
    case SampleDepth::bits8: return visit(std::span{image.row(y), count});
    case SampleDepth::bits16: return visit(std::span{image.template row<std::uint16_t>(y), count});
    case SampleDepth::float32: return visit(std::span{image.template row<float>(y), count});
    }
}

void setRow(RasterImage& image, int y, const Samples& samples) {
    // Converting a double to an integer sample drops the fraction. The samples must not outnumber
    // those of the row.
    visitRow(image, y, [&](auto row) { std::ranges::copy(samples, row.begin()); });
}

} // namespace

Bytes operator+(Bytes head, const Bytes& tail) {
    std::ranges::copy(tail, std::back_inserter(head));
    return head;
}

Bytes bits(std::string_view digits) {
    Bytes bytes;
    for (std::size_t count = 0; const char digit : digits) {
        if (digit != ' ') {
            // Grows by a byte at each eighth digit, and digits fill a byte from its top bit: "1
            // 01" gives 0xA0.
            bytes.resize(count / 8 + 1);
            bytes.back() |= static_cast<std::uint8_t>((digit - '0') << (7 - count++ % 8));
        }
    }
    return bytes;
}

RasterImage makeTestPicture(PixelFormat format, int width, int height, int noise) {
    RasterImage image{format, width, height};
    // 255 * 257 is 65535, so both depths span their full range.
    const double scale = sampleDepth(format) == SampleDepth::bits8 ? 1 : 257;
    // Default-seeded, so the same arguments give the same picture on each run.
    std::minstd_rand random;
    for (int y = 0; y < height; ++y) {
        Samples samples;
        for (int x = 0; x < width; ++x) {
            const bool isFlat = x > width / 2 && y > height * 3 / 4;
            const double checker = x < width / 3 && (x / 11 + y / 7) % 2 == 1 ? 40 : 0;
            // One draw per pixel, shared by its colour channels; a `noise` of 3 gives -3 to 3. The
            // fourth channel gets none.
            const int grain = static_cast<int>(random() % (2 * noise + 1)) - noise;
            for (int c = 0; c < channelCount(format); ++c) {
                const double wave =
                    110 + 115 * std::sin(x / (23.0 + 9 * c) + c) * std::cos(y / (41.0 - 7 * c));
                const double level = isFlat ? 60 * c : wave + checker + (c == 3 ? 0 : grain);
                samples.push_back(std::clamp(level, 0.0, 255.0) * scale);
            }
        }
        setRow(image, y, samples);
    }
    return image;
}

Samples samplesOf(const RasterImage& image) {
    Samples samples;
    for (int y = 0; image.errorMessage() == nullptr && y < image.height(); ++y) {
        visitRow(image, y, [&](auto row) { samples.insert(samples.end(), row.begin(), row.end()); });
    }
    return samples;
}

RasterImage imageOf(PixelFormat format, const Samples& samples) {
    // The number of samples must be a multiple of the channel count, because `setRow` copies them
    // all into this one row.
    RasterImage image{format, static_cast<int>(samples.size()) / channelCount(format), 1};
    setRow(image, 0, samples);
    return image;
}

RasterImage decoded(std::span<const std::uint8_t> file, DecodeFlags flags) {
    // A block of the exact size lets the sanitizer see any read past the end.
    const Bytes exact(file.begin(), file.end());
    RasterImage image;
    image.decodeFromBytes(exact, flags);
    return image;
}

Bytes pngFileOf(const RasterImage& image) {
    MemoryStream stream;
    return writePngImage(image, stream) ? Bytes(stream.bytes().begin(), stream.bytes().end()) : Bytes{};
}

double largestDifference(const RasterImage& a, const RasterImage& b) {
    const auto first = samplesOf(a);
    const auto second = samplesOf(b);
    // The width check tells apart shapes with equally many samples, such as 2 x 6 and 3 x 4.
    // Images without samples also count as different.
    if (first.empty() || first.size() != second.size() || a.width() != b.width()) {
        return INFINITY;
    }
    double largest = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        largest = std::max(largest, std::abs(first[i] - second[i]));
    }
    return largest;
}

double peakSignalToNoise(const RasterImage& a, const RasterImage& b) {
    const auto first = samplesOf(a);
    const auto second = samplesOf(b);
    double energy = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // `at` throws if the second image has fewer samples.
        energy += std::pow(first[i] - second.at(i), 2);
    }
    // A mean squared error of 1 gives about 48.1 dB; identical images divide by zero and give
    // infinity.
    return 10 * std::log10(255.0 * 255.0 * static_cast<double>(first.size()) / energy);
}

} // namespace support
