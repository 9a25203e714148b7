/// A column of buttons, one for each value of a parameter, each with a lamp that glows while it is selected.
#pragma once

#include "halvorn/gui/choice_rows.h"
#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/listening_element.h"
#include "zandrel/controls/parameter_kinds.h"
#include "zandrel/controls/pointer_following.h"

namespace halvorn {

class UIRadioButtonSet : public zandrel::PointerFollowing<zandrel::ListeningElement<>> {
public:
    UIRadioButtonSet(zandrel::UIContext& editorContext, zandrel::IntegerParameter& controlled);

    zandrel::ColorRgba8 ledColor{200, 230, 255, 0};  ///< The lamp's centre; its glow follows the selection.
    zandrel::ColorRgba8 ringColor{120, 135, 148, 0}; ///< The fourth byte is the emissive amount.
    float ledRadius = 5;                             ///< Pixels.

    [[nodiscard]] int buttonHeight() const { return rows().rowHeight(); }

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState) override;
    void pointerLeft() override { invalidateAll(); }
    void stepAnimation(double dt, double time) override;
    void drawPbrLayers(const zandrel::PbrLayers& layers, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] ChoiceRows rows() const { return {size(), choice.choiceCount()}; }
    void drawLamp(const zandrel::PbrLayers& maps, zandrel::FloatPoint center, float lit) const;

    const zandrel::SteppedParameter choice;
    zandrel::GrowArray<zandrel::EasedAmount<>> pressAmounts;
};

} // namespace halvorn
