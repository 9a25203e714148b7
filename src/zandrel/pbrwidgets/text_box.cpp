#include "zandrel/pbrwidgets/text_box.h"

#include <optional>

namespace zandrel {
namespace {

constexpr float letterSpacingPixels = 0.5f;

/// Keys that type consecutive characters.
struct KeyRun {
    KeyCode first;
    KeyCode last;
    char firstCharacter;
};

constexpr KeyRun typingKeys[] = {{KeyCode::space, KeyCode::space, ' '},
                                 {KeyCode::digit0, KeyCode::digit9, '0'},
                                 {KeyCode::lowerA, KeyCode::lowerZ, 'a'},
                                 {KeyCode::upperA, KeyCode::upperZ, 'A'},
                                 {KeyCode::deleteKey, KeyCode::deleteKey, '\x7f'}};

std::optional<char> characterForKey(KeyCode key) {
    for (const KeyRun& run : typingKeys) {
        if (run.first <= key && key <= run.last)
            return static_cast<char>(run.firstCharacter + static_cast<int>(key) -
                                     static_cast<int>(run.first));
    }
    return std::nullopt;
}

} // namespace

MousePressResult UITextBox::handleMouseDown(IntPoint, MouseButton, bool, MouseState) {
    active = true;
    invalidateAll();
    return MousePressResult::takenStartDrag;
}

void UITextBox::pointerLeft() {
    active = false;
    invalidateAll();
}

bool UITextBox::handleKeyPress(KeyCode key) {
    if (!active)
        return false;
    if (const std::optional<char> character = characterForKey(key))
        content.append(*character);
    else if (key == KeyCode::backspace && !content.empty())
        content.removeLast();
    invalidateAll();
    return true;
}

void UITextBox::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    const TextStyle style{static_cast<float>(textSize), letterSpacingPixels, textColor};
    const FloatPoint center = toFloat(size()) * 0.5f;
    for (const IntRect rect : rects) {
        const ImageView<ColorRgba8> diffuse = layers.diffuse.crop(rect);
        fillPixels(diffuse, backgroundColor);
        font.drawTextLine(diffuse, text(), center - toFloat(rect.origin()), TextAnchor::center, style);
    }
}

} // namespace zandrel
