/// A pad on which a glowing point sets two parameters: one to the right and one upwards.
///
/// The point jumps to a click and follows the drag. With Shift it moves finely instead; Alt resets it at
/// the click and freezes it during the drag. A click also switches a disabled pad on.
#pragma once

#include "halvorn/gui/travel.h"
#include "zandrel/client/float_parameters.h"
#include "zandrel/client/stepped_parameters.h"
#include "zandrel/controls/parameter_control.h"
#include "zandrel/controls/pointer_following.h"

namespace halvorn {

/// The control's own parameter, which hears of the hovering, is the horizontal one.
class UIXYController : public zandrel::PointerFollowing<zandrel::ParameterControl<zandrel::FloatParameter>> {
public:
    /// The pad looks disabled while `enabledBy`, if there is one, is off.
    UIXYController(zandrel::UIContext& editorContext, zandrel::FloatParameter& horizontal,
                   zandrel::FloatParameter& vertical, zandrel::BoolParameter* enabledBy = nullptr);

    float margin = 4; ///< Pixels between the ends of the ranges and the element's edges.
    zandrel::ColorRgba8 pointColor{220, 220, 255, 0};
    float pointRadius = 3; ///< Pixels.
    float pointAlpha = 0.75f;
    bool drawGlow = true;

    /// The right button then drags only vertically, or with Ctrl only horizontally, along a guide line.
    bool axisLockEnabled = false;
    zandrel::ColorRgba8 guideColor{220, 220, 255, 0};
    float guideAlpha = 1;
    float guideThickness = 0.01f; ///< A fraction of the element's height.
    float guideInset = 0.1f;      ///< From the element's edges, in the same unit.

    /// Includes the right and the bottom edge.
    [[nodiscard]] bool isInPad(zandrel::IntPoint point) const;

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton button,
                                              bool isDoubleClick, zandrel::MouseState state) override;
    void handleDrag(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState state) override;
    void dragEnded() override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] Travel travelX() const;
    [[nodiscard]] Travel travelY() const;
    void setUnlockedAxes(std::optional<double> x, std::optional<double> y);
    void drawGuide(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::IntRect rect,
                   zandrel::FloatPoint point) const;
    void drawPoint(zandrel::ImageView<zandrel::ColorRgba8> view, zandrel::FloatPoint center, float alpha,
                   bool glows) const;

    zandrel::FloatParameter& parameterX;
    zandrel::FloatParameter& parameterY;
    zandrel::BoolParameter* const enableParameter;
    std::optional<zandrel::EditGesture> gestureX;
    std::optional<zandrel::EditGesture> gestureY;
    bool lockX = false;
    bool lockY = false;
};

} // namespace halvorn
