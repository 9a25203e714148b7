/// A window class that is registered for as long as the object lives.
///
/// Its name is random, because any number of instances and copies of the plug-in share one process.
#pragma once

#include <windows.h>

#include <array>

namespace zandrel {

class WindowClass {
public:
    explicit WindowClass(WNDPROC procedure);

    /// The class's windows have to be gone by now.
    ~WindowClass();

    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    /// A hidden child of `parent`, or a hidden window on the desktop when that is null. Null when the
    /// parent is gone, or the process has run out of windows or of classes.
    [[nodiscard]] HWND createWindow(HWND parent, int width, int height) const;

private:
    HINSTANCE hostModule = GetModuleHandleW(nullptr);
    std::array<wchar_t, 45> name{};
};

} // namespace zandrel
