/// A spot in the diffuse map that sets its parameter to a fixed value when clicked.
#pragma once

#include "zandrel/client/float_parameters.h"
#include "zandrel/gui/element.h"

namespace halvorn {

enum class SpotShape { disc, square };

class UIClickableValue : public zandrel::UIElement {
public:
    UIClickableValue(zandrel::UIContext& editorContext, zandrel::FloatParameter& controlled, float plainValue)
        : UIElement{editorContext, zandrel::ElementFlags::drawsPbr},
          clickValue{plainValue}, parameter{controlled} {}

    float clickValue; ///< In the parameter's own unit.

    zandrel::ColorRgba8 idleColor{80, 80, 80, 0}; ///< The fourth byte is the emissive amount.
    zandrel::ColorRgba8 hoverColor{80, 255, 80, 100};
    SpotShape spotShape = SpotShape::disc;
    float spotSize = 3; ///< Pixels from its centre to its edge.
    float spotAlpha = 1;
    bool onlyWhenHovered = false;

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint, zandrel::MouseButton, bool isDoubleClick,
                                              zandrel::MouseState) override;
    void pointerEntered() override { invalidateAll(); }
    void pointerLeft() override { invalidateAll(); }
    void drawPbrLayers(const zandrel::PbrLayers& layers, zandrel::DirtyRects rects) override;

private:
    void drawSpot(zandrel::ImageView<zandrel::ColorRgba8> diffuse, zandrel::FloatPoint center) const;

    zandrel::FloatParameter& parameter;
};

} // namespace halvorn
