#include "zandrel/controls/surface.h"
#include "zandrel/graphics/blend.h"
#include "zandrel/graphics/resample.h"
#include "zandrel/pbrwidgets/knob_bodies.h"

namespace zandrel {
namespace {

template <class Level>
OwnedImage<ColorL16> toGrey(ImageView<const ColorRgba8> frame, Level levelOf) {
    OwnedImage<ColorL16> grey{frame.width, frame.height};
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x)
            grey.view().at(x, y).l = static_cast<std::uint16_t>(levelOf(frame.at(x, y)));
    }
    return grey;
}

int redLevel(ColorRgba8 color) {
    return color.r * 257;
}

int meanLevel(ColorRgba8 color) {
    return nearest(static_cast<float>((color.r + color.g + color.b) * 257) / 3.0f);
}

ColorRgba8 nearestColor(ColorRgbaf32 sample) {
    return mapChannels(nearest<std::uint8_t>, sample);
}

} // namespace

void FiveFrameBody::prepare(const KnobImage& image, IntPoint size, ResampleScratch& scratch) {
    using enum KnobImage::FiveFrame;
    const auto fit = [&](auto frame, auto& mipmap, ResampleFilter filter) {
        mipmap.allocateLevels(0, size.x, size.y);
        resampleOrCopy(frame, mipmap.level(0).view(), filter, scratch);
    };
    fit(toGrey(image.frame(coverage), redLevel).view(), opacityMipmap, ResampleFilter::automatic);
    fit(toGrey(image.frame(depth), meanLevel).view(), depthMipmap, ResampleFilter::magicKernelSharp2021);
    fit(image.frame(baseColor), diffuseMipmap, ResampleFilter::mixed);
    fit(image.frame(material), materialMipmap, ResampleFilter::mixed);
}

void FiveFrameBody::paint(const PbrLayers& layers, DirtyRects rects, const KnobPose& pose,
                          const ImageKnobLook& look) const {
    pose.forEachCoveredPixel(rects, opacityMipmap.level(0).size(), 1.0f, [&](int x, int y, FloatPoint at) {
        const float coverage = opacityMipmap.sampleBilinear(0, at.x, at.y).l;
        if (coverage <= 0)
            return;
        const auto weight = nearest<std::uint8_t>(coverage / 257.0f);
        if (look.paintDiffuse) {
            const ColorRgba8 color = nearestColor(diffuseMipmap.sampleBilinear(0, at.x, at.y));
            ColorRgba8& pixel = layers.diffuse.at(x, y);
            pixel = blend(pixel, withMoreEmissive(color, pose.emissive), weight);
        }
        if (look.paintMaterial) {
            ColorRgba8& pixel = layers.material.at(x, y);
            pixel = blend(pixel, nearestColor(materialMipmap.sampleBilinear(0, at.x, at.y)), weight);
        }
        if (look.paintDepth) {
            const float height = depthMipmap.sampleBilinear(0, at.x, at.y).l;
            std::uint16_t& depth = layers.depth.at(x, y).l;
            depth = nearest<std::uint16_t>(mix(depth, height, coverage * (1.0f / 65535.0f)));
        }
    });
}

} // namespace zandrel
