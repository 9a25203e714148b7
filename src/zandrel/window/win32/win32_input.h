/// Reading the arguments of Windows' input messages.
#pragma once

#include "zandrel/graphics/geometry.h"
#include "zandrel/window/input.h"

#include <windows.h>

#include <optional>

namespace zandrel {

struct ButtonEvent {
    enum class Action { press, release, doubleClick };

    MouseButton button;
    Action action;
};

/// Nothing when the message is not about a mouse button.
[[nodiscard]] std::optional<ButtonEvent> translateButton(UINT message, WPARAM wParam);

[[nodiscard]] IntPoint translatePosition(LPARAM lParam);

/// Alt is not part of a mouse message and is read from the keyboard's state.
[[nodiscard]] MouseState translateMouseState(WPARAM wParam);

[[nodiscard]] KeyCode translateKey(WPARAM virtualKey, bool shiftDown);

/// As of the message that is being handled.
[[nodiscard]] bool isKeyDown(int virtualKey);

} // namespace zandrel
