#include "zandrel/core/numeric.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/pbrwidgets/knob_bodies.h"

namespace zandrel {
namespace {

using enum KnobImage::ThreeFrame;

/// Lays a premultiplied 16-bit sample over a pixel, with `fourthByte` in place of its alpha.
void layOver(ColorRgba8& pixel, ColorRgbaf32 sample, int fourthByte) {
    if (sample.a <= 0)
        return;
    const ColorRgba8 color = mapChannels(
        [](float channel) { return nearest<std::uint8_t>(channel / eightToSixteenBits); }, sample);
    // Filters overshoot, so a colour can exceed its own coverage and the sum 255.
    const auto add = [coverage = color.a](int under, int over) {
        return static_cast<std::uint8_t>(std::min(255, under * (255 - coverage) / 255 + over));
    };
    pixel = mapChannels(add, pixel, color.withAlpha(static_cast<std::uint8_t>(color.a * fourthByte / 255)));
}

void layOver(ColorL16& pixel, ColorRgbaf32 sample) {
    if (sample.a > 0)
        pixel.l =
            nearest<std::uint16_t>(sample.g + (1.0f - sample.a / 65535.0f) * static_cast<float>(pixel.l));
}

} // namespace

void ThreeFrameBody::prepare(const KnobImage& image, IntPoint frameSize, ResampleScratch& scratch) {
    if (frameSize == preparedSize)
        return;
    preparedSize = frameSize;
    knobMipmap.allocateLevels(0, leftOf(count), frameSize.y);
    const auto fit = [&](KnobImage::ThreeFrame frame, ResampleFilter filter) {
        const IntRect place = IntRect::fromSize(leftOf(frame), 0, frameSize.x, frameSize.y);
        resampleOrCopy(image.frame(frame), knobMipmap.level(0).view().clip(place), filter, scratch,
                       {.alpha = ResampleAlpha::premultiplied});
    };
    fit(baseColor, ResampleFilter::mixed);
    fit(depth, ResampleFilter::magicKernelSharp2021);
    fit(material, ResampleFilter::automatic);
}

ColorRgbaf32 ThreeFrameBody::sample(KnobImage::ThreeFrame frame, FloatPoint at, bool bicubic) const {
    const float x = at.x + static_cast<float>(leftOf(frame));
    return bicubic ? knobMipmap.sampleBicubic(0, x, at.y) : knobMipmap.sampleBilinear(0, x, at.y);
}

void ThreeFrameBody::paint(const PbrLayers& layers, DirtyRects rects, const KnobPose& pose,
                           const ImageKnobLook& look) const {
    pose.forEachCoveredPixel(rects, preparedSize, look.imageScale, [&](int x, int y, FloatPoint at) {
        if (look.paintDiffuse)
            layOver(layers.diffuse.at(x, y), sample(baseColor, at, look.diffuseBicubic), pose.emissive);
        if (look.paintDepth)
            layOver(layers.depth.at(x, y), sample(depth, at, look.depthBicubic));
        if (look.paintMaterial)
            layOver(layers.material.at(x, y), sample(material, at, look.materialBicubic), 0);
    });
}

} // namespace zandrel
