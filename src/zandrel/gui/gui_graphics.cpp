/*
 * Connects an element tree to the host's editor calls and to the window that shows it. Opening
 * hands the window factory the nested listener, which passes input to the tree, fits the root to a
 * resized window and has the frame renderer paint. A call out to the host can close the editor
 * before it returns, so the window or the client is tested again afterwards. Size questions go to
 * the size policy, and the client and the window settle an actual change between them.
 */
#include "zandrel/gui/gui_graphics.h"

#include "zandrel/gui/compositor/pbr_compositor.h"
#include "zandrel/gui/input_router.h"

namespace zandrel {
namespace {

constexpr int maxWorkers = 3;
constexpr int lastNativeBackend = 1;
constexpr int lastBackend = 4;

IntPoint toPoint(EditorSize size) {
    return {size.width, size.height};
}

EditorSize toEditorSize(IntPoint size) {
    return {size.x, size.y};
}

} // namespace

Owned<ICompositor> createPBRCompositor(ThreadPool& pool) {
    return heapNew<PBRCompositor>(pool);
}

class GUIGraphics::WindowListener final : public InputRouter {
public:
    // The router keeps a reference to the geometry, so a resize has to assign to that same object
    // for later mouse points to be converted with the new values.
    explicit WindowListener(GUIGraphics& owner) : InputRouter{owner, owner.geometry()}, gui{owner} {}

    bool mouseReleased(IntPoint point, MouseButton button, MouseState state) override {
        const bool taken = InputRouter::mouseReleased(point, button, state);
        letGoIfClosed();
        return taken;
    }

    void mouseMoved(IntPoint point, IntPoint delta, MouseState state) override {
        InputRouter::mouseMoved(point, delta, state);
        letGoIfClosed();
    }

    ImageView<const ColorRgba8> windowResized(IntPoint size) override {
        gui.ownGeometry = {.windowSize = size, .guiSize = gui.sizePolicy().largestFittingSize(size)};
        gui.setPosition(gui.geometry().guiBounds());
        return gui.frameRenderer.resize(gui.geometry());
    }

    void paintFrame(WindowPixelFormat format) override {
        gui.frameRenderer.renderFrame(format);
        // Asked after rendering, so that the picture handed over includes the frame just drawn.
        if (gui.uiContext.takeScreenshotRequest())
            gui.screenshotTaken(gui.frameRenderer.finishedImage(), format, gui.pbrLayers());
    }

    void collectDirtyAreas() override { gui.frameRenderer.collectDirtyAreas(); }
    IntRect dirtyBounds() const override { return gui.frameRenderer.dirtyBounds(); }
    void animationTick(double dt, double time) override { gui.animateTree(dt, time); }

private:
    /// When a handler makes the host close the editor, the dispatch still goes on to begin a drag or a
    /// hover that no window is left to end.
    void letGoIfClosed() {
        if (!gui.hasWindow())
            gui.endPointerInteraction();
    }

    GUIGraphics& gui;
};

// Members are built in the order of their declaration: the pool before the compositor that is
// created on it, and both before the renderer that refers to them.
GUIGraphics::GUIGraphics(const SizePolicy& allowedSizes, ElementFlags rootFlags, RenderOptions options)
    : UIElement{uiContext, rootFlags}, ownSizePolicy{allowedSizes},
      ownGeometry{.windowSize = allowedSizes.defaultSize, .guiSize = allowedSizes.defaultSize},
      ownThreadPool{options.workerCount, maxWorkers}, ownCompositor{options.createCompositor(ownThreadPool)},
      frameRenderer{*this, ownThreadPool, *ownCompositor}, windowListener{heapNew<WindowListener>(*this)} {}

GUIGraphics::~GUIGraphics() {
    GUIGraphics::closeEditor();
    // Until a widget is gone, a parameter change on another thread can lead it into the context.
    destroyChildren();
}

void* GUIGraphics::openEditor(void* parentWindow, void*, IClient& client, int windowBackend) {
    if (windowBackend < 0 || windowBackend > lastBackend)
        fatal("unknown window backend");

    closeEditor();
    // Set before the factory runs, because a close during that call has no window to drop yet. The
    // pointer being null again is the only trace it leaves.
    openClient = &client;
    setPosition(geometry().guiBounds());
    invalidateAll(DirtyLayer::pbrAndRaw);
    if (windowBackend <= lastNativeBackend)
        openWindow = windowFactory(parentWindow, windowListener.get(), geometry().windowSize);
    // The host hears of the new window, and may have closed the editor before we held it.
    if (openClient == nullptr)
        closeEditor();
    return hasWindow() ? openWindow->nativeHandle() : nullptr;
}

// Also runs with nothing open, since each opening and the destructor call it unconditionally.
void GUIGraphics::closeEditor() {
    endPointerInteraction();
    openWindow.reset();
    openClient = nullptr;
}

EditorSize GUIGraphics::editorSize() const {
    return toEditorSize(geometry().windowSize);
}

EditorSize GUIGraphics::fitAllowedSizeWithin(EditorSize limit) const {
    return toEditorSize(sizePolicy().largestFittingSize(toPoint(limit)));
}

EditorSize GUIGraphics::snapToAllowedSize(EditorSize wanted) const {
    return toEditorSize(sizePolicy().nearestAllowedSize(toPoint(wanted)));
}

bool GUIGraphics::applyWindowSize(EditorSize newSize) {
    // The current size succeeds even without a window; any other size needs one.
    return newSize == editorSize() || (hasWindow() && openWindow->resizeTo(toPoint(newSize), false));
}

bool GUIGraphics::negotiateWindowSize(IntPoint newSize) {
    if (!hasWindow())
        return false;
    // A close during the calls below sets the member to null, so the client is held by a reference
    // of its own.
    IClient& client = *openClient;
    const bool accepted = client.proposeEditorSize(newSize.x, newSize.y);
    const WrapperFormat format = client.wrapperFormat();
    if (accepted && format == WrapperFormat::hostSized)
        return true;

    const bool alsoResizeParents =
        format == WrapperFormat::pluginSized && client.dawKind() == DawKind::fixedFrameHost;
    // The proposal may have closed the editor. A refusal by the client does not end the attempt:
    // the window is still asked, and its answer counts.
    if (!hasWindow() || !openWindow->resizeTo(newSize, alsoResizeParents))
        return false;
    return format != WrapperFormat::flp || client.reportEditorResized();
}

bool GUIGraphics::hasWindow() const {
    return openWindow != nullptr && openWindow->nativeHandle() != nullptr;
}

void GUIGraphics::endPointerInteraction() {
    // The drag ends first, because the hover is only cleared while nothing is dragged.
    windowListener->captureLost();
    windowListener->mouseLeftWindow();
}

} // namespace zandrel
