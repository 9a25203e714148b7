/// A row of push buttons, one for each value of a parameter. Their faces belong to the background: the
/// selector only presses the selected one in, and makes it and the hovered one glow.
#pragma once

#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/enabling_condition.h"
#include "zandrel/controls/parameter_control.h"

namespace halvorn {

class UIPushRadio : public zandrel::ParameterControl<zandrel::Parameter> {
public:
    /// The selector looks disabled while `enabledBy`, if there is one, is off.
    UIPushRadio(zandrel::UIContext& editorContext, zandrel::SteppedParameter controlled,
                zandrel::BoolParameter* enabledBy = nullptr);

    std::uint8_t emissiveHovered = 20;
    std::uint8_t emissiveSelected = 60;
    std::uint8_t emissiveSelectedDisabled = 0; ///< 0 keeps the background's glow.
    int pressDepth = -40000;                   ///< Added to the depth under a fully pressed button.
    double animationRate = 30;                 ///< Per second.
    bool enableOnClick = false;                ///< A click on a button also enables the selector.

    /// The buttons in the order of the values, in local coordinates. A value without a rectangle has no
    /// button, and a rectangle without a value is ignored.
    void setButtonRects(std::span<const zandrel::IntRect> rects);

    /// At most two. The selector looks disabled while one is not met.
    void addEnablingCondition(zandrel::SteppedParameter condition, int expected);

    [[nodiscard]] int selectedIndex() const { return choice.selectedIndex(); }

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState state) override;
    void handleHover(zandrel::IntPoint point, zandrel::IntPoint, zandrel::MouseState) override {
        updateHoveredButton(point);
    }
    void pointerLeft() override;
    void stepAnimation(double dt, double time) override;
    void drawPbrLayers(const zandrel::PbrLayers& layers, zandrel::DirtyRects rects) override;

private:
    struct Button {
        zandrel::IntRect rect;
        zandrel::EasedAmount<float> pressAmount;
    };

    static constexpr int noButton = -1;

    [[nodiscard]] int buttonCount() const { return static_cast<int>(buttons.size()); }
    [[nodiscard]] int buttonAt(zandrel::IntPoint point) const;
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] std::optional<std::uint8_t> emissiveOf(int index) const;
    void updateHoveredButton(zandrel::IntPoint point);
    void invalidateButton(int index);

    const zandrel::SteppedParameter choice;
    zandrel::BoolParameter* const enableParameter;
    zandrel::EnablingCondition conditions;
    zandrel::GrowArray<Button> buttons;
    int hoveredIndex = noButton;
};

} // namespace halvorn
