/// A picture in the diffuse map that glows under the pointer and is a link.
#pragma once

#include "zandrel/controls/eased_amount.h"
#include "zandrel/graphics/owned_image.h"
#include "zandrel/gui/element.h"
#include "zandrel/pbrwidgets/web_link.h"

namespace zandrel {

class UILogo : public UIElement, public WebLink {
public:
    UILogo(UIContext& editorContext, OwnedImage<ColorRgba8> logoPicture)
        : UIElement{editorContext, ElementFlags::drawsPbr | ElementFlags::animated},
          picture(std::move(logoPicture)) {}

    float animationRate = 30;      ///< Per second.
    std::uint8_t emissiveBase = 0; ///< Over the whole element.

    // Added where the picture is opaque.
    std::uint8_t emissiveIdle = 0;
    std::uint8_t emissiveHovered = 40;

    void updateLayout() override;
    MousePressResult handleMouseDown(IntPoint, MouseButton, bool isDoubleClick, MouseState) override;
    void stepAnimation(double dt, double time) override;
    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

private:
    const OwnedImage<ColorRgba8> picture;
    OwnedImage<ColorRgba8> scaledPicture;
    EasedAmount<> hoverAmount;
};

} // namespace zandrel
