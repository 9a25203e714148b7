/*
 * Turns a picture file into the strip of frames a knob is drawn from. loadKnobImage picks the
 * layout by the decoded pixel format, takeStrip checks the shape, and the matching constructor
 * edits the pixels once in place. After that, frame only hands out views into the strip, which
 * must not outlive the KnobImage.
 */
#include "zandrel/pbrwidgets/knob_image.h"

#include "zandrel/controls/surface.h"

namespace zandrel {
namespace {

template <typename Pixel>
ImageView<Pixel> frameOf(ImageView<Pixel> strip, auto which) {
    const int side = strip.height;
    return strip.crop(IntRect::fromSize(static_cast<int>(which) * side, 0, side, side));
}

template <typename Pixel>
Owned<KnobImage> takeStrip(mosaro::RasterImage image, auto frameCount) {
    // Zero height needs its own test, since 0 < 0 is false and would pass. With five frames of
    // height 100, a width of 499 gives 99 and fails, while at 520 the last 20 columns go unused.
    if (image.height() == 0 || image.width() / static_cast<int>(frameCount) < image.height())
        return nullptr;
    return heapNew<KnobImage>(takePixels<Pixel>(std::move(image)));
}

ColorRgba16 premultiplied(ColorRgba16 color) {
    const auto scale = [alpha = color.a](std::uint32_t channel) {
        // Adding 0x8000 rounds to nearest. The largest sum, 65535 * 65535 + 32768, still fits in
        // 32 unsigned bits.
        return static_cast<std::uint16_t>((channel * alpha + 0x8000) / 0xFFFF);
    };
    return mapChannels(scale, color).withAlpha(color.a);
}

} // namespace

KnobImage::KnobImage(OwnedImage<ColorRgba8> fiveFrames) {
    const ImageView<ColorRgba8> baseColor = frameOf(fiveFrames.view(), FiveFrame::baseColor);
    const ImageView<ColorRgba8> emissive = frameOf(fiveFrames.view(), FiveFrame::emissive);
    for (int y = 0; y < baseColor.height; ++y) {
        for (int x = 0; x < baseColor.width; ++x)
            baseColor.at(x, y).a = emissive.at(x, y).r;
    }
    fillEmissive(frameOf(fiveFrames.view(), FiveFrame::material), 255);
    strip = std::move(fiveFrames);
}

KnobImage::KnobImage(OwnedImage<ColorRgba16> threeFrames) {
    for (int y = 0; y < threeFrames.height(); ++y) {
        for (ColorRgba16& pixel : threeFrames.view().rowSpan(y))
            pixel = premultiplied(pixel);
    }
    strip = std::move(threeFrames);
}

ImageView<const ColorRgba8> KnobImage::frame(FiveFrame which) const {
    // std::get throws if the strip has the other layout, so check hasFiveFrameLayout first.
    return frameOf(get<OwnedImage<ColorRgba8>>(strip).view(), which);
}

ImageView<const ColorRgba16> KnobImage::frame(ThreeFrame which) const {
    return frameOf(get<OwnedImage<ColorRgba16>>(strip).view(), which);
}

Owned<KnobImage> loadKnobImage(PictureFile file) {
    using namespace mosaro;
    RasterImage image;
    if (!image.decodeFromBytes(file, wantRgb | wantAlpha))
        return nullptr;
    if (image.format() == PixelFormat::rgba8)
        return takeStrip<ColorRgba8>(std::move(image), KnobImage::FiveFrame::count);
    if (!image.convertFormat(PixelFormat::rgba16))
        return nullptr;
    return takeStrip<ColorRgba16>(std::move(image), KnobImage::ThreeFrame::count);
}

} // namespace zandrel
