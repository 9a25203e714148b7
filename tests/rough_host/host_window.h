/// The host's side of an editor's window: real on Windows, off screen elsewhere. User-interface thread.
///
/// Any method may be called from inside any other, and input for a closed editor goes nowhere. The
/// editor cannot reach a browser.
#pragma once

#include "support/fl_host.h"
#include "zandrel/graphics/geometry.h"
#include "zandrel/window/input.h"

#include <memory>

namespace rough {

enum class ButtonAction { press, doubleClick, release };

class HostWindow {
public:
    /// Neither this nor the destructor calls the plug-in.
    explicit HostWindow(const support::Plug& hosted);
    ~HostWindow();

    void open();
    void close();
    /// Takes the editor's window away without asking the plug-in, where the platform allows that.
    void destroyFrame();

    [[nodiscard]] bool isOpen() const;
    /// Zero while closed.
    [[nodiscard]] zandrel::IntPoint size() const;
    void resize(zandrel::IntPoint newSize);

    void movePointer(zandrel::IntPoint point, zandrel::MouseState state);
    void useButton(zandrel::MouseButton button, ButtonAction action, zandrel::MouseState state);
    void turnWheel(int notches, zandrel::MouseState state);
    void typeKey(int anyNumber);
    void takeCaptureAway();
    void leave();

    void animateAndPaint();

private:
    struct Platform;

    const support::Plug& plug;
    const std::unique_ptr<Platform> platform;
    zandrel::IntPoint pointer;
};

} // namespace rough
