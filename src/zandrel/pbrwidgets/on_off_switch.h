/// A two-position lever: a coloured plate that tilts over when its parameter changes.
#pragma once

#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/surface.h"
#include "zandrel/controls/toggle_control.h"

namespace zandrel {

class UIOnOffSwitch : public ToggleControl {
public:
    UIOnOffSwitch(UIContext& editorContext, BoolParameter& controlled)
        : ToggleControl{editorContext, ElementFlags::drawsPbr | ElementFlags::animated, controlled} {}

    ColorRgba8 offColor{230, 80, 43, 0}; ///< The fourth byte is the emissive amount.
    ColorRgba8 onColor{230, 80, 43, 200};
    ColorRgba8 materialColor{192, 10, 128, 255};
    float animationRate = 10; ///< Per second.

    std::uint16_t leverDepthA = 0;     ///< At the lever's top or left end while it is on.
    std::uint16_t leverDepthB = 30000; ///< At its other end. Off, the two change places.
    std::uint16_t baseDepth = 0;       ///< Around the lever.
    Orientation orientation = Orientation::vertical;

    // Between the lever and the element's edges, as fractions of the element's size.
    float leverMarginX = 0.1f;
    float leverMarginY = 0.1f;

    bool paintDiffuse = true;
    bool paintEmissiveOnly = true; ///< Without `paintDiffuse`, still make the lever glow.
    bool paintMaterial = true;
    bool paintDepth = true;
    bool paintBaseDepth = true; ///< Only with `paintDepth`.

    void stepAnimation(double dt, double time) override;
    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

protected:
    void drawLever(const PbrLayers& layers, DirtyRects rects, ColorRgba8 whenOff, ColorRgba8 whenOn) const;

private:
    [[nodiscard]] IntRect leverRect() const;

    EasedAmount<> leverPosition;
};

} // namespace zandrel
