/*
 * Keeps a window in memory, with time that advances only in tick(). A tick animates, collects the
 * dirty areas, and paints and copies just those, so a change that the listener fails to report
 * stays visible as stale pixels.
 */
#include "support/offscreen_window.h"

namespace support {

using namespace zandrel;

Owned<IWindow> OffscreenWindow::open(void*, IWindowListener* listener, IntPoint size) {
    return heapNew<OffscreenWindow>(*listener, size);
}

OffscreenWindow::OffscreenWindow(IWindowListener& windowListener, IntPoint size) : listener{windowListener} {
    resizeTo(size, false);
}

bool OffscreenWindow::resizeTo(IntPoint size, bool alsoResizeParents) {
    if (refusesResizing)
        return false;
    resizedParents = alsoResizeParents;
    // Asking for the current size succeeds but keeps the pixels and does not call the listener.
    if (size != shown.size()) {
        constexpr ColorRgba8 neverPainted{255, 0, 255, 0};
        shown.resize(size.x, size.y);
        fillPixels(shown.view(), neverPainted);
        // The listener returns a view of its own pixels, which has to be replaced at each new
        // size.
        framebuffer = listener.windowResized(shown.size());
    }
    return true;
}

IntRect OffscreenWindow::tick(double dt) {
    age += dt;
    listener.animationTick(dt, age);
    listener.collectDirtyAreas();
    const IntRect dirty = listener.dirtyBounds();
    if (!dirty.isEmpty()) {
        listener.paintFrame(format);
        copyPixels(framebuffer.crop(dirty), shown.view().crop(dirty));
    }
    return dirty;
}

} // namespace support
