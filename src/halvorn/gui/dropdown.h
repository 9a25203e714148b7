/// A list of a parameter's values on the raw layer. The element is as high as the whole list. Closed, only
/// its first row is there, and shows the current value; a click unfolds the list, and the next one picks
/// a row. An Alt-click goes to the default.
#pragma once

#include "halvorn/gui/choice_rows.h"
#include "zandrel/controls/parameter_control.h"
#include "zandrel/controls/parameter_kinds.h"
#include "zandrel/controls/pointer_following.h"
#include "zandrel/flatwidgets/scaled_picture.h"
#include "zandrel/graphics/font.h"
#include "zandrel/gui/buffered_element.h"

namespace halvorn {

class UIDropdown : public zandrel::PointerFollowing<
                       zandrel::ParameterControl<zandrel::IntegerParameter, zandrel::UIBufferedElementRaw>> {
public:
    /// Neither the font nor the labels are copied. A value without a label has a blank row.
    UIDropdown(zandrel::UIContext& editorContext, zandrel::IntegerParameter& controlled,
               zandrel::Font& labelFont, std::span<const std::string_view> valueLabels);

    // The fourth byte of a row's colour is its opacity.
    zandrel::ColorRgba8 itemColor{13, 10, 7, 240};
    zandrel::ColorRgba8 hoverColor{145, 127, 104, 240};
    zandrel::ColorRgba8 selectedColor{100, 87, 68, 240}; ///< Also the closed list under the pointer.

    bool drawLabels = true;
    float textSize = 13; ///< Pixels.
    zandrel::ColorRgba8 textColor{210, 210, 210, 230};
    bool drawPicture = false;

    /// Shows a picture of all the rows, one under the other, in place of the labels.
    void setPicture(zandrel::OwnedImage<zandrel::ColorRgba8> newPicture);

    void updateLayout() override;
    bool hitTest(zandrel::IntPoint point) const override;
    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState state) override;
    void focusLost() override { setOpen(false); }

protected:
    void drawIntoBuffer(zandrel::ImageView<zandrel::ColorRgba8> color,
                        zandrel::ImageView<zandrel::ColorL8> opacity) override;

private:
    [[nodiscard]] ChoiceRows rows() const { return {size(), choice.choiceCount()}; }
    [[nodiscard]] std::optional<int> shownRowAt(int y) const;
    [[nodiscard]] zandrel::ColorRgba8 rowColor(int row, int selected) const;
    void setOpen(bool nowOpen);
    void drawItem(zandrel::ImageView<zandrel::ColorRgba8> color, zandrel::IntRect area, int item) const;

    const zandrel::SteppedParameter choice;
    zandrel::Font& font;
    const std::span<const std::string_view> labels;
    zandrel::OwnedImage<zandrel::ColorRgba8> picture;
    std::optional<zandrel::ScaledPicture> scaledPicture;
    bool open = false;
};

} // namespace halvorn
