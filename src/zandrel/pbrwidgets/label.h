/// One centred line of text in the diffuse map, which may be a link.
#pragma once

#include "zandrel/graphics/font.h"
#include "zandrel/gui/element.h"
#include "zandrel/pbrwidgets/web_link.h"

namespace zandrel {

class UILabel : public UIElement, public WebLink {
public:
    /// Neither the font nor the text is copied, here or by the setters.
    UILabel(UIContext& editorContext, Font& initialFont, std::string_view initialText)
        : UIElement{editorContext, ElementFlags::drawsPbr | ElementFlags::animated}, labelFont{&initialFont},
          labelText{initialText} {}

    bool clickable = false; ///< The label glows under the pointer, and a click opens the link.

    [[nodiscard]] Font& font() const { return *labelFont; }
    [[nodiscard]] std::string_view text() const { return labelText; }
    [[nodiscard]] float textSize() const { return style.sizePx; }
    [[nodiscard]] float letterSpacing() const { return style.letterSpacing; }
    [[nodiscard]] ColorRgba8 textColor() const { return style.color; }

    void setFont(Font& newFont) { change(labelFont, &newFont); }
    void setText(std::string_view newText) { change(labelText, newText); }
    void setTextSize(float pixels) { change(style.sizePx, pixels); }
    void setLetterSpacing(float pixels) { change(style.letterSpacing, pixels); }

    /// The fourth byte is the emissive amount.
    void setTextColor(ColorRgba8 color) { change(style.color, color); }

    MousePressResult handleMouseDown(IntPoint, MouseButton, bool isDoubleClick, MouseState) override;
    void dragStarted() override { redrawGlow(); }
    void dragEnded() override { redrawGlow(); }
    void pointerEntered() override { redrawGlow(); }
    void pointerLeft() override { redrawGlow(); }
    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

private:
    template <typename Value>
    void change(Value& setting, Value newValue) {
        invalidateAll();
        setting = newValue;
    }

    void redrawGlow();

    Font* labelFont;
    std::string_view labelText;
    TextStyle style{.sizePx = 16};
};

} // namespace zandrel
