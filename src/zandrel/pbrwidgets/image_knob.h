/// A knob whose body is a picture, turned by the value and upright at a knob angle of 0.
#pragma once

#include "zandrel/pbrwidgets/knob.h"
#include "zandrel/pbrwidgets/knob_bodies.h"

namespace zandrel {

class UIImageKnob : public UIKnob, public ImageKnobLook {
public:
    /// The picture must outlive the knob.
    UIImageKnob(UIContext& editorContext, const KnobImage& picture, NumericParameter controlled)
        : UIKnob{editorContext, controlled}, knobImage{picture} {}

    void updateLayout() override;

protected:
    void drawKnob(const PbrLayers& layers, DirtyRects rects) override;

private:
    void prepareKnobMipmap(ResampleScratch& scratch);
    [[nodiscard]] KnobPose pose() const;

    const KnobImage& knobImage;

    // The one that does not match the picture's layout stays empty.
    FiveFrameBody fiveFrameBody;
    ThreeFrameBody threeFrameBody;
};

} // namespace zandrel
