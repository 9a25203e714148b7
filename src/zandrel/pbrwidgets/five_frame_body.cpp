/*
 * Draws a knob from a picture with separate frames for coverage, depth, base colour and material.
 * Preparing turns the first two into 16-bit grey and scales the four to one size. Painting then
 * goes over the pixels that the turned picture covers, samples the prepared images at the same
 * position and blends each result into its layer by the coverage there. Preparing must therefore
 * come before painting, and again whenever the size changes.
 */
#include "zandrel/controls/surface.h"
#include "zandrel/graphics/blend.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/pbrwidgets/knob_bodies.h"

#include <bit>
#include <emmintrin.h>

namespace zandrel {
namespace {

template <typename Level>
OwnedImage<ColorL16> toGrey(ImageView<const ColorRgba8> frame, Level levelOf) {
    OwnedImage<ColorL16> grey{frame.width, frame.height};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x)
            grey.view().at(x, y).l = static_cast<std::uint16_t>(levelOf(frame.at(x, y)));
    }
    return grey;
}

// Coverage is read from red alone; 255 becomes 65535.
int redLevel(ColorRgba8 color) {
    return color.r * eightToSixteenBits;
}

// Rounded after the division, so thirds of an 8-bit level survive: 10, 10 and 11 give 7967 / 3,
// which becomes 2656.
int meanLevel(ColorRgba8 color) {
    return nearest(static_cast<float>((color.r + color.g + color.b) * eightToSixteenBits) / 3.0f);
}

/// Bilinear samples at one position of several images. The position lies between the centres of their
/// outermost pixels, so nothing needs clamping.
class Sampler {
public:
    // Pixel centres lie at halves. Position (3.25, 2) gives the corner (2, 1) and the fraction
    // (0.75, 0.5). Truncation equals rounding down here, because neither coordinate is below 0.5.
    explicit Sampler(FloatPoint position)
        : corner{static_cast<int>(position.x - 0.5f), static_cast<int>(position.y - 0.5f)},
          fraction{position - FloatPoint{0.5f, 0.5f} - toFloat(corner)} {}

    [[nodiscard]] float level(const OwnedImage<ColorL16>& image) const {
        return interpolate(image.view(), [](ColorL16 pixel) { return static_cast<float>(pixel.l); });
    }

    [[nodiscard]] ColorRgba8 nearestColor(const OwnedImage<ColorRgba8>& image) const {
        // The four bytes are widened to four floats, so one interpolation handles all the channels
        // together.
        const __m128 sample = interpolate(image.view(), [](ColorRgba8 pixel) {
            const __m128i zero = _mm_setzero_si128();
            return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_loadu_si32(&pixel), zero), zero));
        });
        // Adding a half before truncating rounds to nearest, as no channel is negative. The two
        // packs then narrow 32 bits to 16 and 16 to 8.
        const __m128i channels = _mm_cvttps_epi32(sample + 0.5f);
        const __m128i words = _mm_packs_epi32(channels, channels);
        return std::bit_cast<ColorRgba8>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
    }

private:
    template <typename Pixel, typename Widen>
    auto interpolate(ImageView<const Pixel> image, Widen widen) const -> decltype(widen(Pixel{})) {
        // Reads the pixel at the corner and its right neighbour, and the caller also asks for the
        // row below. The corner must therefore lie at least one pixel before the last column and
        // row, which `forEachCoveredPixel` ensures by stopping half a pixel short of the edge.
        const auto alongRow = [&](int y) {
            const Pixel* const left = image.row(y) + corner.x;
            return widen(left[0]) * (1.0f - fraction.x) + widen(left[1]) * fraction.x;
        };
        return alongRow(corner.y) * (1.0f - fraction.y) + alongRow(corner.y + 1) * fraction.y;
    }

    // Must stay declared before the fraction, whose initialiser reads it.
    IntPoint corner;
    FloatPoint fraction;
};

} // namespace

void FiveFrameBody::prepare(const KnobImage& image, IntPoint size, ResampleScratch& scratch) {
    using enum KnobImage::FiveFrame;
    const auto fit = [&](auto frame, auto& scaled, ResampleFilter filter) {
        scaled.resize(size.x, size.y);
        resampleOrCopy(frame, scaled.view(), filter, scratch);
    };
    fit(toGrey(image.frame(coverage), redLevel).view(), scaledOpacity, ResampleFilter::automatic);
    fit(toGrey(image.frame(depth), meanLevel).view(), scaledDepth, ResampleFilter::magicKernelSharp2021);
    fit(image.frame(baseColor), scaledDiffuse, ResampleFilter::mixed);
    fit(image.frame(material), scaledMaterial, ResampleFilter::mixed);
}

void FiveFrameBody::paint(const PbrLayers& layers, DirtyRects rects, const KnobPose& pose,
                          const ImageKnobLook& look) const {
    // The opacity's size stands for all four images, which share it. The scale is 1 because they
    // were resized to the knob's own pixels.
    pose.forEachCoveredPixel(rects, scaledOpacity.size(), 1.0f, [&](int x, int y, FloatPoint at) {
        const Sampler sampler{at};
        const float coverage = sampler.level(scaledOpacity);
        if (coverage <= 0)
            return;
        // Brings 16-bit coverage to the 8 bits that the colour blends take: 12850 becomes 50.
        // Coverage below half a step becomes 0 and leaves the colours alone.
        const auto weight = nearest<std::uint8_t>(coverage / eightToSixteenBits);
        if (look.paintDiffuse) {
            const ColorRgba8 color = sampler.nearestColor(scaledDiffuse);
            ColorRgba8& pixel = layers.diffuse.at(x, y);
            pixel = blend(pixel, withMoreEmissive(color, pose.emissive), weight);
        }
        if (look.paintMaterial) {
            ColorRgba8& pixel = layers.material.at(x, y);
            pixel = blend(pixel, sampler.nearestColor(scaledMaterial), weight);
        }
        if (look.paintDepth) {
            const float height = sampler.level(scaledDepth);
            std::uint16_t& depth = layers.depth.at(x, y).l;
            // Depth is mixed with the full 16-bit coverage instead of the rounded weight, which
            // keeps slopes at the edge finer than 256 steps.
            depth = nearest<std::uint16_t>(mix(depth, height, coverage * (1.0f / 65535.0f)));
        }
    });
}

} // namespace zandrel
