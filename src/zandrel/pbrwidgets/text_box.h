/// A field of one centred line of text in the diffuse map. From a click until the pointer leaves, it
/// takes every key. It has no caret: text is added and erased at the end.
#pragma once

#include "zandrel/graphics/font.h"
#include "zandrel/gui/element.h"

namespace zandrel {

class UITextBox : public UIElement {
public:
    /// The font is not copied. A colour's fourth byte is the emissive amount.
    UITextBox(UIContext& editorContext, Font& textFont, int sizePx, ColorRgba8 ink, ColorRgba8 background)
        : UIElement{editorContext, ElementFlags::drawsPbr}, textSize{sizePx}, textColor{ink},
          backgroundColor{background}, font{textFont} {}

    int textSize;
    ColorRgba8 textColor;
    ColorRgba8 backgroundColor;

    /// Valid until the next key.
    [[nodiscard]] std::string_view text() const { return {content.data(), content.size()}; }

    MousePressResult handleMouseDown(IntPoint, MouseButton, bool isDoubleClick, MouseState) override;
    void pointerEntered() override { invalidateAll(); }
    void pointerLeft() override;
    bool handleKeyPress(KeyCode key) override;
    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

private:
    Font& font;
    bool active = false;
    GrowArray<char> content;
};

} // namespace zandrel
