/// The words in which a window tells of the mouse and the keyboard.
#pragma once

namespace zandrel {

enum class MouseButton { left, right, middle, extra1, extra2 };

/// The buttons and modifier keys that are held during a mouse event.
struct MouseState {
    bool leftDown = false;
    bool rightDown = false;
    bool middleDown = false;
    bool x1Down = false;
    bool x2Down = false;
    bool ctrlDown = false;
    bool shiftDown = false;
    bool altDown = false;

    friend constexpr bool operator==(MouseState, MouseState) = default;
};

/// Digits and letters form three runs, of which only the ends have names.
enum class KeyCode {
    space,
    upArrow,
    downArrow,
    leftArrow,
    rightArrow,
    digit0,
    digit9 = digit0 + 9,
    lowerA,
    lowerZ = lowerA + 25,
    upperA,
    upperZ = upperA + 25,
    backspace,
    enter,
    escape,
    deleteKey,
    other,
};

/// The key that lies `offset` places into the run that starts at `first`.
[[nodiscard]] constexpr KeyCode keyInRun(KeyCode first, int offset) {
    return static_cast<KeyCode>(static_cast<int>(first) + offset);
}

/// The pointer shape that an element asks for. A window is free to show the arrow for all of them.
enum class CursorKind { arrow = 0, pointingHand = 2, diagonalResize = 6, verticalDrag = 7 };

} // namespace zandrel
