/// A knob's picture, brought to the knob's size and painted turned: one class for each layout of the picture.
/// `prepare` allocates; `paint` does not, and samples only the dirty rectangles.
#pragma once

#include "zandrel/graphics/mipmap.h"
#include "zandrel/graphics/resample_scratch.h"
#include "zandrel/gui/element.h"
#include "zandrel/pbrwidgets/knob_image.h"

namespace zandrel {

struct ImageKnobLook {
    bool paintDiffuse = true;
    bool paintDepth = true;
    bool paintMaterial = true;

    // The glow of the whole body. A five-frame picture's own comes on top.
    std::uint8_t emissiveIdle = 0;
    std::uint8_t emissiveHovered = 0;
    std::uint8_t emissiveDragged = 0;

    // For a three-frame picture only.
    float imageScale = 1.0f; ///< Samples that are kept for each pixel, along each axis.
    bool diffuseBicubic = false;
    bool depthBicubic = false;
    bool materialBicubic = false;
};

struct KnobPose {
    FloatPoint center;
    FloatPoint turn; ///< The cosine and the sine of the angle, which is clockwise.
    std::uint8_t emissive;

    /// Calls `paint(x, y, position)` for each pixel of `rects` that shows a position inside a picture of
    /// `pictureSize`, which has `scale` samples to the pixel.
    template <typename Paint>
    void forEachCoveredPixel(DirtyRects rects, IntPoint pictureSize, float scale, Paint paint) const {
        const FloatPoint size = toFloat(pictureSize);
        for (const IntRect rect : rects) {
            for (int y = rect.y1; y < rect.y2; ++y) {
                for (int x = rect.x1; x < rect.x2; ++x) {
                    const FloatPoint offset = toFloat({x, y}) - center;
                    const FloatPoint at =
                        FloatPoint{dot(turn, offset), cross(turn, offset)} * scale + size * 0.5f;
                    if (0.5f <= at.x && at.x < size.x - 0.5f && 0.5f <= at.y && at.y < size.y - 0.5f)
                        paint(x, y, at);
                }
            }
        }
    }
};

class FiveFrameBody {
public:
    void prepare(const KnobImage& image, IntPoint size, ResampleScratch& scratch);
    void paint(const PbrLayers& layers, DirtyRects rects, const KnobPose& pose,
               const ImageKnobLook& look) const;

private:
    OwnedImage<ColorL16> scaledOpacity;
    OwnedImage<ColorL16> scaledDepth;
    OwnedImage<ColorRgba8> scaledDiffuse;
    OwnedImage<ColorRgba8> scaledMaterial;
};

class ThreeFrameBody {
public:
    /// Does nothing when the frames have this size already.
    void prepare(const KnobImage& image, IntPoint frameSize, ResampleScratch& scratch);
    void paint(const PbrLayers& layers, DirtyRects rects, const KnobPose& pose,
               const ImageKnobLook& look) const;

private:
    [[nodiscard]] int leftOf(KnobImage::ThreeFrame frame) const {
        return static_cast<int>(frame) * preparedSize.x;
    }
    [[nodiscard]] ColorRgbaf32 sample(KnobImage::ThreeFrame frame, FloatPoint at, bool bicubic) const;

    Mipmap<ColorRgba16> knobMipmap; ///< The frames side by side.
    IntPoint preparedSize;
};

} // namespace zandrel
