#include "zandrel/window/win32/win32_input.h"

#include <windowsx.h>

namespace zandrel {

std::optional<ButtonEvent> translateButton(UINT message, WPARAM wParam) {
    using enum MouseButton;
    using enum ButtonEvent::Action;
    const MouseButton extra = GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? extra1 : extra2;
    switch (message) {
    case WM_LBUTTONDOWN: return ButtonEvent{left, press};
    case WM_LBUTTONUP: return ButtonEvent{left, release};
    case WM_LBUTTONDBLCLK: return ButtonEvent{left, doubleClick};
    case WM_RBUTTONDOWN: return ButtonEvent{right, press};
    case WM_RBUTTONUP: return ButtonEvent{right, release};
    case WM_RBUTTONDBLCLK: return ButtonEvent{right, doubleClick};
    case WM_MBUTTONDOWN: return ButtonEvent{middle, press};
    case WM_MBUTTONUP: return ButtonEvent{middle, release};
    case WM_MBUTTONDBLCLK: return ButtonEvent{middle, doubleClick};
    case WM_XBUTTONDOWN: return ButtonEvent{extra, press};
    case WM_XBUTTONUP: return ButtonEvent{extra, release};
    case WM_XBUTTONDBLCLK: return ButtonEvent{extra, doubleClick};
    default: return std::nullopt;
    }
}

IntPoint translatePosition(LPARAM lParam) {
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

MouseState translateMouseState(WPARAM wParam) {
    const auto holds = [wParam](WPARAM mask) { return (wParam & mask) != 0; };
    return {.leftDown = holds(MK_LBUTTON),
            .rightDown = holds(MK_RBUTTON),
            .middleDown = holds(MK_MBUTTON),
            .x1Down = holds(MK_XBUTTON1),
            .x2Down = holds(MK_XBUTTON2),
            .ctrlDown = holds(MK_CONTROL),
            .shiftDown = holds(MK_SHIFT),
            .altDown = isKeyDown(VK_MENU)};
}

KeyCode translateKey(WPARAM virtualKey, bool shiftDown) {
    if (virtualKey >= '0' && virtualKey <= '9')
        return keyInRun(KeyCode::digit0, static_cast<int>(virtualKey - '0'));
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9)
        return keyInRun(KeyCode::digit0, static_cast<int>(virtualKey - VK_NUMPAD0));
    if (virtualKey >= 'A' && virtualKey <= 'Z')
        return keyInRun(shiftDown ? KeyCode::upperA : KeyCode::lowerA, static_cast<int>(virtualKey - 'A'));

    switch (virtualKey) {
    case VK_SPACE: return KeyCode::space;
    case VK_UP: return KeyCode::upArrow;
    case VK_DOWN: return KeyCode::downArrow;
    case VK_LEFT: return KeyCode::leftArrow;
    case VK_RIGHT: return KeyCode::rightArrow;
    case VK_BACK: return KeyCode::backspace;
    case VK_RETURN: return KeyCode::enter;
    case VK_ESCAPE: return KeyCode::escape;
    case VK_DELETE: return KeyCode::deleteKey;
    default: return KeyCode::other;
    }
}

bool isKeyDown(int virtualKey) {
    return GetKeyState(virtualKey) < 0;
}

} // namespace zandrel
