#include "rough_host/host_window.h"

#include "support/offscreen_window.h"
#include "zandrel/core/float_environment_guard.h"
#include "zandrel/pbrwidgets/web_link.h"

// The linker finds these two before it comes to the framework's own.
namespace zandrel {

Owned<IWindow> openNativeWindow(void* parent, IWindowListener* listener, IntPoint size) {
    return support::OffscreenWindow::open(parent, listener, size);
}

void openLinkInBrowser(const char*) {}

} // namespace zandrel

namespace rough {
namespace {

using namespace zandrel;
using support::OffscreenWindow;

/// As a real window does, it gives the editor its own floating-point environment.
void deliver(const support::Plug& plug, auto event) {
    const FloatEnvironmentGuard guard;
    if (plug->editorHandle != nullptr)
        event(*static_cast<OffscreenWindow*>(plug->editorHandle));
}

} // namespace

struct HostWindow::Platform {};

HostWindow::HostWindow(const support::Plug& hosted) : plug{hosted} {}

HostWindow::~HostWindow() = default;

void HostWindow::open() {
    plug.dispatch(flp::PlugRequest::showEditor, 0, reinterpret_cast<std::intptr_t>(this));
}

void HostWindow::close() {
    plug.dispatch(flp::PlugRequest::showEditor);
}

void HostWindow::destroyFrame() {
    close();
}

bool HostWindow::isOpen() const {
    return plug->editorHandle != nullptr;
}

IntPoint HostWindow::size() const {
    return isOpen() ? static_cast<OffscreenWindow*>(plug->editorHandle)->screen().size() : IntPoint{};
}

void HostWindow::resize(IntPoint newSize) {
    deliver(plug, [&](OffscreenWindow& window) { window.resizeTo(newSize, false); });
}

void HostWindow::movePointer(IntPoint point, MouseState state) {
    const IntPoint delta = point - std::exchange(pointer, point);
    deliver(plug, [&](OffscreenWindow& window) { window.listener.mouseMoved(point, delta, state); });
}

void HostWindow::useButton(MouseButton button, ButtonAction action, MouseState state) {
    deliver(plug, [&](OffscreenWindow& window) {
        if (action == ButtonAction::release)
            window.listener.mouseReleased(pointer, button, state);
        else
            window.listener.mousePressed(pointer, button, action == ButtonAction::doubleClick, state);
    });
}

void HostWindow::turnWheel(int notches, MouseState state) {
    deliver(plug, [&](OffscreenWindow& window) {
        window.listener.wheelTurned(pointer, {0, notches}, state);
    });
}

void HostWindow::typeKey(int anyNumber) {
    const auto key = static_cast<KeyCode>(anyNumber % (static_cast<int>(KeyCode::other) + 1));
    deliver(plug, [&](OffscreenWindow& window) { window.listener.keyPressed(key); });
    deliver(plug, [&](OffscreenWindow& window) { window.listener.keyReleased(key); });
}

void HostWindow::takeCaptureAway() {
    deliver(plug, [](OffscreenWindow& window) { window.listener.captureLost(); });
}

void HostWindow::leave() {
    deliver(plug, [](OffscreenWindow& window) { window.listener.mouseLeftWindow(); });
}

void HostWindow::animateAndPaint() {
    deliver(plug, [](OffscreenWindow& window) { window.pumpOneMessage(); });
}

} // namespace rough
