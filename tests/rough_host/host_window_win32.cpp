#include "rough_host/host_window.h"

#include "support/hosted_editor.h"
#include "zandrel/core/fatal.h"

#include <optional>
#include <windows.h>

namespace rough {
namespace {

using namespace zandrel;

HINSTANCE WINAPI openNothing(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT) {
    return nullptr;
}

/// Redirects the loaded DLL's import of the function that starts a browser.
void disarmLinks() {
    auto* const image = reinterpret_cast<std::byte*>(GetModuleHandleA(QUORVANE_DLL));
    const auto* const headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(image + reinterpret_cast<IMAGE_DOS_HEADER*>(image)->e_lfanew);
    const auto [offset, bytes] = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span imports{reinterpret_cast<FARPROC*>(image + offset), bytes / sizeof(FARPROC)};

    const auto harmless = std::bit_cast<FARPROC>(&openNothing);
    DWORD protection = 0;
    VirtualProtect(imports.data(), bytes, PAGE_READWRITE, &protection);
    std::ranges::replace(imports, GetProcAddress(GetModuleHandleA("shell32"), "ShellExecuteA"), harmless);
    if (std::ranges::count(imports, harmless) != 1)
        fatal("the editor could start a browser");
}

HWND windowOf(const support::Plug& plug) {
    return static_cast<HWND>(plug->editorHandle);
}

/// Alt is not among a message's flags: the editor asks the keyboard for it.
WORD holdKeys(MouseState state) {
    BYTE keyboard[256]{};
    keyboard[VK_MENU] = state.altDown ? 0x80 : 0;
    SetKeyboardState(keyboard);
    return (state.leftDown ? MK_LBUTTON : 0) | (state.ctrlDown ? MK_CONTROL : 0) |
           (state.shiftDown ? MK_SHIFT : 0);
}

LPARAM packed(IntPoint point) {
    return MAKELPARAM(point.x, point.y);
}

} // namespace

struct HostWindow::Platform {
    std::optional<support::HostedEditor> editor;
};

HostWindow::HostWindow(const support::Plug& hosted) : plug{hosted}, platform{std::make_unique<Platform>()} {
    platform->editor.emplace(plug);
}

HostWindow::~HostWindow() = default;

void HostWindow::open() {
    disarmLinks();
    platform->editor->open();
}

void HostWindow::close() {
    platform->editor->close();
}

void HostWindow::destroyFrame() {
    platform->editor->destroyFrame();
    platform->editor.emplace(plug);
}

bool HostWindow::isOpen() const {
    return platform->editor->exists();
}

IntPoint HostWindow::size() const {
    return platform->editor->size();
}

void HostWindow::resize(IntPoint newSize) {
    SetWindowPos(windowOf(plug), nullptr, 0, 0, newSize.x, newSize.y, SWP_NOZORDER | SWP_NOACTIVATE);
}

void HostWindow::movePointer(IntPoint point, MouseState state) {
    pointer = point;
    SendMessageW(windowOf(plug), WM_MOUSEMOVE, holdKeys(state), packed(point));
}

void HostWindow::useButton(MouseButton button, ButtonAction action, MouseState state) {
    constexpr UINT messages[][3]{{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
                                 {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP},
                                 {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP},
                                 {WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP},
                                 {WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP}};
    SendMessageW(windowOf(plug), messages[static_cast<int>(button)][static_cast<int>(action)],
                 MAKEWPARAM(holdKeys(state), button == MouseButton::extra1 ? XBUTTON1 : XBUTTON2),
                 packed(pointer));
}

void HostWindow::turnWheel(int notches, MouseState state) {
    SendMessageW(windowOf(plug), WM_MOUSEWHEEL, MAKEWPARAM(holdKeys(state), notches * WHEEL_DELTA),
                 packed(pointer));
}

void HostWindow::typeKey(int anyNumber) {
    SendMessageW(windowOf(plug), WM_KEYDOWN, anyNumber % 256, 0);
    SendMessageW(windowOf(plug), WM_KEYUP, anyNumber % 256, 0);
}

void HostWindow::takeCaptureAway() {
    if (GetCapture() == windowOf(plug))
        ReleaseCapture();
}

void HostWindow::leave() {
    SendMessageW(windowOf(plug), WM_MOUSELEAVE, 0, 0);
}

void HostWindow::animateAndPaint() {
    if (isOpen())
        platform->editor->settle(0);
    platform->editor->runUntil([turn = 0]() mutable { return ++turn > 1; });
}

} // namespace rough
