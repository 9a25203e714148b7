/// A window as an editor sees it, and the calls that a window makes into its editor.
///
/// Everything happens on the thread that opened the window. Positions are in pixels from the
/// top left corner of the window.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/graphics/image_view.h"
#include "zandrel/window/input.h"

#include <cstdint>

namespace zandrel {

/// The order of the bytes of a pixel in the framebuffer.
enum class WindowPixelFormat { bgra, argb, rgba };

class IWindow {
public:
    virtual ~IWindow() = default;

    /// Waits for one message of this window and handles it.
    virtual void pumpOneMessage() = 0;

    [[nodiscard]] virtual bool isClosed() const = 0;

    /// Milliseconds from an arbitrary origin.
    [[nodiscard]] virtual std::int64_t currentTimeMs() const = 0;

    /// The system's handle of the window; null if the system has refused it or taken it away.
    [[nodiscard]] virtual void* nativeHandle() const = 0;

    /// The listener learns of the new size through `windowResized`. With `alsoResizeParents` the
    /// enclosing windows grow by as much as this one.
    virtual bool resizeTo(IntPoint size, bool alsoResizeParents) = 0;
};

/// A method that returns `bool` tells whether the event was handled. Input and animation may reach
/// the host, which may close the editor, so a window has to survive being destroyed during them.
class IWindowListener {
public:
    virtual ~IWindowListener() = default;

    virtual bool mousePressed(IntPoint point, MouseButton button, bool isDoubleClick, MouseState state) = 0;
    virtual bool mouseReleased(IntPoint point, MouseButton button, MouseState state) = 0;
    virtual bool wheelTurned(IntPoint point, IntPoint notches, MouseState state) = 0;
    virtual void mouseMoved(IntPoint point, IntPoint delta, MouseState state) = 0;
    virtual bool keyPressed(KeyCode key) = 0;
    virtual bool keyReleased(KeyCode key) = 0;

    /// Brings the framebuffer up to date with the areas that were last collected.
    virtual void paintFrame(WindowPixelFormat format) = 0;

    /// Returns the framebuffer to show from now on. It has no padding between its rows, and its
    /// bytes are in the order that `paintFrame` is asked for.
    virtual ImageView<const ColorRgba8> windowResized(IntPoint size) = 0;

    virtual void collectDirtyAreas() = 0;

    /// The bounding box of what the next paint will change.
    [[nodiscard]] virtual IntRect dirtyBounds() const = 0;

    virtual void captureLost() = 0;
    virtual void mouseLeftWindow() = 0;

    /// `dt` is the time since the previous tick and `time` the age of the window, in seconds.
    virtual void animationTick(double dt, double time) = 0;

    [[nodiscard]] virtual CursorKind currentCursor() const = 0;
};

/// Opens a window inside the native window `parent`, or on its own when that is null. The listener
/// may be null; otherwise it outlives the window.
using WindowFactory = Owned<IWindow> (*)(void* parent, IWindowListener* listener, IntPoint size);

/// The factory of the platform's own window. Gives null on a platform that has none.
[[nodiscard]] Owned<IWindow> openNativeWindow(void* parent, IWindowListener* listener, IntPoint size);

} // namespace zandrel
