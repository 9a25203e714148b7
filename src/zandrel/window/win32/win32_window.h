/// The editor's window on Windows: a child of the host's window, with a timer that drives animation
/// and redrawing. Lives on the host's user-interface thread.
///
/// The host may destroy the native window, or have this object destroyed, from inside almost any
/// call that reaches it. Without a native window, lost or never granted, the object does nothing.
#pragma once

#include "zandrel/window/win32/region_painter.h"
#include "zandrel/window/win32/win32_input.h"
#include "zandrel/window/win32/window_class.h"
#include "zandrel/window/window.h"

namespace zandrel {

class Win32Window final : public IWindow {
public:
    /// Without a listener the window has no timer and leaves every message to the system.
    Win32Window(HWND parent, IWindowListener* windowListener, IntPoint size);
    ~Win32Window() override;

    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    void pumpOneMessage() override;
    bool isClosed() const override { return false; }
    std::int64_t currentTimeMs() const override;
    void* nativeHandle() const override { return hwnd; }
    bool resizeTo(IntPoint size, bool alsoResizeParents) override;

private:
    /// A message's result, or nothing to leave the message to the system.
    using Answer = std::optional<LRESULT>;

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Answer handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool handleButton(ButtonEvent event, MouseState state);
    bool handleWheel(WPARAM wParam, LPARAM lParam);
    bool handleKey(UINT message, WPARAM wParam, LPARAM lParam);
    void handleMouseMove(IntPoint point, MouseState state);
    void handleLoss(UINT message);
    void reportSize();
    void tick();
    void paint();

    HWND detach();
    void release();

    Owned<WindowClass> windowClass;
    Owned<RegionPainter> painter;
    HWND hwnd;
    IWindowListener* listener;
    ImageView<const ColorRgba8> framebuffer;
    IntPoint clientSize;
    IntPoint lastMouse;
    std::int64_t startTimeMs = currentTimeMs();
    std::int64_t lastTickMs = startTimeMs;
    bool mouseTracking = false;     ///< The system has been asked to tell when the mouse leaves.
    bool collectBeforePaint = true; ///< The first paint may come before the first tick.
};

} // namespace zandrel
