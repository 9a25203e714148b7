#include "zandrel/window/win32/win32_window.h"

#include "zandrel/core/float_environment_guard.h"

#include <utility>

namespace zandrel {
namespace {

constexpr UINT_PTR timerId = 144;
constexpr UINT tickIntervalMs = 15;

/// Null once the object has let go of the window. After a call that may have reached the host, this
/// tells whether the object is still there.
Win32Window* objectOf(HWND window) {
    return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

double secondsBetween(std::int64_t earlierMs, std::int64_t laterMs) {
    return static_cast<std::uint32_t>(laterMs - earlierMs) * 0.001;
}

/// A window whose parent belongs to another thread or process may get only the second of these.
bool announcesDestruction(UINT message) {
    return message == WM_DESTROY || message == WM_NCDESTROY;
}

/// Nothing when there is no such window.
std::optional<IntPoint> clientSizeOf(HWND window) {
    RECT rect;
    if (!GetClientRect(window, &rect))
        return std::nullopt;
    return IntPoint{rect.right - rect.left, rect.bottom - rect.top};
}

/// The window that `window` is a plain part of; null for one that has a frame of its own.
HWND enclosingWindow(HWND window) {
    const bool isEmbedded = window != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0 &&
                            (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_MDICHILD) == 0;
    return isEmbedded ? GetParent(window) : nullptr;
}

bool setSize(HWND window, IntPoint size, UINT extraFlags = 0) {
    return SetWindowPos(window, nullptr, 0, 0, size.x, size.y,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | extraFlags) != 0;
}

} // namespace

Owned<IWindow> openNativeWindow(void* parent, IWindowListener* listener, IntPoint size) {
    return heapNew<Win32Window>(static_cast<HWND>(parent), listener, size);
}

Win32Window::Win32Window(HWND parent, IWindowListener* windowListener, IntPoint size)
    : windowClass{heapNew<WindowClass>(windowProcedure)}, painter{heapNew<RegionPainter>()},
      hwnd{windowClass->createWindow(parent, size.x, size.y)}, listener{windowListener} {
    if (hwnd == nullptr)
        return;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (listener != nullptr)
        SetTimer(hwnd, timerId, tickIntervalMs, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    SetFocus(hwnd);
}

Win32Window::~Win32Window() {
    release();
}

/// Stops the window's messages from reaching this object, and returns the window.
HWND Win32Window::detach() {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    KillTimer(hwnd, timerId);
    // The window may linger until after the DLL is unloaded. A procedure that the host has put in stays.
    if (GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(windowProcedure))
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    return std::exchange(hwnd, nullptr);
}

void Win32Window::release() {
    // The class has to outlast the window, and this object may not.
    const Owned<WindowClass> classToUnregister = std::move(windowClass);
    painter.reset();
    if (hwnd != nullptr)
        DestroyWindow(detach());
}

void Win32Window::pumpOneMessage() {
    if (hwnd == nullptr)
        return;
    MSG message;
    if (GetMessageW(&message, hwnd, 0, 0) == -1)
        fatal("cannot read a window message");
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

std::int64_t Win32Window::currentTimeMs() const {
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    const auto ticksPerSecond = static_cast<double>(frequency.QuadPart);
    return static_cast<std::int64_t>((static_cast<double>(counter.QuadPart) * 1000 + ticksPerSecond / 2) /
                                     ticksPerSecond);
}

bool Win32Window::resizeTo(IntPoint size, bool alsoResizeParents) {
    const std::optional<IntPoint> oldSize = clientSizeOf(hwnd);
    if (!oldSize)
        return false;

    // The enclosing windows keep their margins, as measured before anything moves.
    HWND parent = alsoResizeParents ? enclosingWindow(hwnd) : nullptr;
    HWND grandparent = enclosingWindow(parent);
    const std::optional<IntPoint> parentSize = clientSizeOf(parent);
    const std::optional<IntPoint> grandparentSize = clientSizeOf(grandparent);
    const IntPoint growth = size - *oldSize;

    const bool resized = setSize(hwnd, size, SWP_NOCOPYBITS | SWP_NOOWNERZORDER);
    if (parentSize)
        setSize(parent, *parentSize + growth);
    if (grandparentSize)
        setSize(grandparent, *grandparentSize + growth);
    return resized;
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Window* const object = objectOf(window);
    if (object == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);

    const FloatEnvironmentGuard floatEnvironment;
    if (object->listener != nullptr) {
        if (const Answer answer = object->handleMessage(message, wParam, lParam))
            return *answer;
    } else if (announcesDestruction(message)) {
        object->detach();
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

Win32Window::Answer Win32Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr Answer leftToSystem;
    const auto answerIf = [](bool handled) { return handled ? Answer{0} : Answer{}; };

    if (const std::optional<ButtonEvent> event = translateButton(message, wParam))
        return answerIf(handleButton(*event, translateMouseState(wParam)));
    if (announcesDestruction(message)) {
        handleLoss(message);
        return leftToSystem;
    }

    switch (message) {
    case WM_SIZE:
    case WM_SHOWWINDOW: reportSize(); return leftToSystem;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return 0;
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE: handleLoss(message); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: return answerIf(handleKey(message, wParam, lParam));
    case WM_MOUSEMOVE: handleMouseMove(translatePosition(lParam), translateMouseState(wParam)); return 0;
    case WM_MOUSEWHEEL: return answerIf(handleWheel(wParam, lParam));
    case WM_CAPTURECHANGED: listener->captureLost(); return leftToSystem;
    case WM_MOUSELEAVE:
        mouseTracking = false;
        listener->mouseLeftWindow();
        return 0;
    case WM_TIMER:
        if (wParam == timerId)
            tick();
        return 0;
    default: return leftToSystem;
    }
}

/// A button acts where the mouse was last seen, which is what the listener's hover went by.
bool Win32Window::handleButton(ButtonEvent event, MouseState state) {
    HWND window = hwnd;
    const bool isRelease = event.action == ButtonEvent::Action::release;
    if (!isRelease) {
        SetFocus(window);
        if (GetCapture() != window)
            SetCapture(window);
    } else if (GetCapture() == window) {
        ReleaseCapture();
    }

    if (objectOf(window) == nullptr)
        return true;
    if (isRelease)
        return listener->mouseReleased(lastMouse, event.button, state);
    return listener->mousePressed(lastMouse, event.button, event.action == ButtonEvent::Action::doubleClick,
                                  state);
}

bool Win32Window::handleWheel(WPARAM wParam, LPARAM lParam) {
    RECT onScreen{};
    GetWindowRect(hwnd, &onScreen);
    return listener->wheelTurned(translatePosition(lParam) - IntPoint{onScreen.left, onScreen.top},
                                 {0, GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA},
                                 translateMouseState(wParam));
}

bool Win32Window::handleKey(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = hwnd;
    const KeyCode key = translateKey(wParam, isKeyDown(VK_SHIFT));
    if (message == WM_KEYDOWN ? listener->keyPressed(key) : listener->keyReleased(key))
        return true;

    // The host's shortcuts keep working while the editor has the focus.
    if (HWND topLevel = GetAncestor(window, GA_ROOT); topLevel != nullptr && topLevel != window)
        SendMessageW(topLevel, message, wParam, lParam);
    return false;
}

void Win32Window::handleMouseMove(IntPoint point, MouseState state) {
    if (!std::exchange(mouseTracking, true)) {
        TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, hwnd, HOVER_DEFAULT};
        TrackMouseEvent(&request);
    }
    const IntPoint previous = std::exchange(lastMouse, point);
    listener->mouseMoved(point, point - previous, state);
}

/// The window is told to close, or goes down with its parent. No button will come up in it any more.
void Win32Window::handleLoss(UINT message) {
    IWindowListener& formerListener = *listener;
    if (message == WM_CLOSE)
        release();
    else
        detach();
    formerListener.captureLost();
    formerListener.mouseLeftWindow();
}

void Win32Window::reportSize() {
    const std::optional<IntPoint> size = clientSizeOf(hwnd);
    if (!size)
        fatal("cannot read the size of the window");
    if (std::exchange(clientSize, *size) != *size)
        framebuffer = listener->windowResized(*size);
}

void Win32Window::tick() {
    HWND window = hwnd;
    const std::int64_t now = currentTimeMs();
    listener->animationTick(secondsBetween(std::exchange(lastTickMs, now), now),
                            secondsBetween(startTimeMs, now));
    if (objectOf(window) == nullptr)
        return;

    listener->collectDirtyAreas();
    collectBeforePaint = false;
    if (const IntRect dirty = listener->dirtyBounds(); !dirty.isEmpty()) {
        const RECT rect{dirty.x1, dirty.y1, dirty.x2, dirty.y2};
        InvalidateRect(window, &rect, FALSE);
    }
}

void Win32Window::paint() {
    if (std::exchange(collectBeforePaint, false))
        listener->collectDirtyAreas();
    listener->paintFrame(WindowPixelFormat::bgra);
    painter->paint(hwnd, framebuffer);
}

} // namespace zandrel
