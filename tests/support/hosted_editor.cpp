/*
 * Hosts a plug-in's editor in a real top-level window and works it with window messages. open()
 * passes the frame to the plug-in and keeps the editor's window handle, which every later query
 * and message uses. Input is sent synchronously and so has been handled when a call returns,
 * whereas timers and painting need settle() or runUntil().
 */
#include "support/hosted_editor.h"

#include <windows.h>

namespace support {
namespace {

using namespace zandrel;

constexpr unsigned editorTimerId = 144;

HWND handle(void* window) {
    return static_cast<HWND>(window);
}

HWND openFrame() {
    const WNDCLASSW description{.lpfnWndProc = DefWindowProcW, .lpszClassName = L"editor frame"};
    // From the second frame on this fails because the class exists already, and CreateWindowW uses
    // the one registered first.
    RegisterClassW(&description);
    return CreateWindowW(description.lpszClassName, nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                         1642, 1230, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

HostedEditor::HostedEditor(const Plug& hosted) : plug{hosted}, frame{openFrame()} {}

void HostedEditor::open() {
    plug.dispatch(flp::PlugRequest::showEditor, 0, reinterpret_cast<std::intptr_t>(frame));
    window = plug->editorHandle;
}

void HostedEditor::destroyFrame() {
    // Clearing the handle lets the destructor follow an explicit call, since DestroyWindow merely
    // fails on null. Child windows of the frame are destroyed with it.
    DestroyWindow(handle(std::exchange(frame, nullptr)));
}

bool HostedEditor::exists() const {
    return IsWindow(handle(window)) != 0;
}

IntPoint HostedEditor::size() const {
    RECT rect{};
    GetClientRect(handle(window), &rect);
    return {rect.right, rect.bottom};
}

OwnedImage<ColorRgba8> HostedEditor::picture() const {
    const auto [width, height] = size();
    // The negative height puts the top row first, as in the image. At 32 bits a pixel the rows
    // have no padding, so one pointer can walk through them all.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    HDC screen = GetDC(handle(window));
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may batch its drawing, so the copy has to be finished before the bits are read directly.
    GdiFlush();

    OwnedImage<ColorRgba8> image{width, height};
    const auto* quad = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < height; ++y) {
        for (ColorRgba8& pixel : image.view().rowSpan(y)) {
            pixel = {quad->rgbRed, quad->rgbGreen, quad->rgbBlue, 255};
            ++quad;
        }
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the context goes
    // first.
    DeleteDC(memory);
    DeleteObject(bitmap);
    ReleaseDC(handle(window), screen);
    return image;
}

void HostedEditor::send(unsigned message, unsigned keys, IntPoint point) {
    // The point is packed into 16 bits each, x in the low half: {30, 10} becomes 0x000A001E.
    SendMessageW(handle(window), message, keys, MAKELPARAM(point.x, point.y));
}

void HostedEditor::press(IntPoint point) {
    send(WM_MOUSEMOVE, 0, point);
    send(WM_LBUTTONDOWN, MK_LBUTTON, point);
}

void HostedEditor::drag(IntPoint from, IntPoint to) {
    press(from);
    if (to != from)
        send(WM_MOUSEMOVE, MK_LBUTTON, to);
    send(WM_LBUTTONUP, 0, to);
    send(WM_MOUSELEAVE, 0);
}

void HostedEditor::dragGripTo(IntPoint newSize) {
    // The same inset at both ends makes the pointer travel exactly the change in size: from 200 x
    // 150 to 300 x 200 it goes from {195, 145} to {295, 195}.
    const IntPoint inset{5, 5};
    drag(size() - inset, newSize - inset);
}

void HostedEditor::settle(double seconds) {
    if (seconds > 0)
        Sleep(static_cast<DWORD>(seconds * 1000));
    // Sent directly, the timer message is handled at once, and UpdateWindow then paints what it
    // invalidated without waiting for the queue.
    send(WM_TIMER, editorTimerId);
    UpdateWindow(handle(window));
}

bool HostedEditor::runUntil(const std::function<bool()>& condition) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // handling a message.
    for (const ULONGLONG deadline = GetTickCount64() + 20000; !condition(); Sleep(1)) {
        if (GetTickCount64() > deadline)
            return false;
        // A bounded number, since on a busy machine the timer may always be due again.
        MSG message;
        for (int count = 0; count < 8 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++count)
            DispatchMessageW(&message);
    }
    return true;
}

} // namespace support
