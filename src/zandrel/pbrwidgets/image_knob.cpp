/*
 * The picture's layout decides which of two bodies is prepared and painted, and both get the same
 * pose and look. The layout step prepares the body with the context's shared scratch. The
 * three-frame body is prepared again before each painting.
 */
#include "zandrel/pbrwidgets/image_knob.h"

#include "zandrel/gui/context.h"

namespace zandrel {

void UIImageKnob::updateLayout() {
    if (knobImage.hasFiveFrameLayout())
        fiveFrameBody.prepare(knobImage, size(), context().sharedResampler());
    else
        prepareKnobMipmap(context().sharedResampler());
}

void UIImageKnob::prepareKnobMipmap(ResampleScratch& scratch) {
    // A knob of 64 by 64 with an image scale of 2 gets frames of 128 by 128.
    threeFrameBody.prepare(knobImage, scaleSize(size(), imageScale, imageScale), scratch);
}

KnobPose UIImageKnob::pose() const {
    // Drawing angles start at the right, but the picture is upright at the top. The quarter turn
    // makes up for that: at the top, 1.5 pi becomes 2 pi, so the cosine is 1 and the sine 0.
    const auto angle = static_cast<float>(valueAngle() + std::numbers::pi / 2);
    return {.center = circle().center,
            .turn = {std::cos(angle), std::sin(angle)},
            .emissive = isDragged()   ? emissiveDragged
                        : isHovered() ? emissiveHovered
                                      : emissiveIdle};
}

void UIImageKnob::drawKnob(const PbrLayers& layers, DirtyRects rects) {
    if (knobImage.hasFiveFrameLayout()) {
        fiveFrameBody.paint(layers, rects, pose(), *this);
    } else {
        // The scale may have changed since the layout. Knobs are drawn in parallel and cannot share a
        // scratch.
        ResampleScratch scratch;
        prepareKnobMipmap(scratch);
        threeFrameBody.paint(layers, rects, pose(), *this);
    }
}

} // namespace zandrel
