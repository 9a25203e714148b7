/// The root of an editor's element tree, and the editor itself as a host adapter holds it.
///
/// It owns what the elements share and, while the editor is open, the window. The tree and its
/// pictures survive a close. Everything runs on the host's user-interface thread.
#pragma once

#include "zandrel/client/graphics.h"
#include "zandrel/gui/context.h"
#include "zandrel/gui/frame_renderer.h"

namespace zandrel {

[[nodiscard]] Owned<ICompositor> createPBRCompositor(ThreadPool& pool);

struct RenderOptions {
    Owned<ICompositor> (*createCompositor)(ThreadPool&) = createPBRCompositor;
    int workerCount = 0; ///< 0 is one for each processor. There are never more than three.
};

class GUIGraphics : public UIElement, public IGraphics, private IEditorRoot {
public:
    GUIGraphics(const SizePolicy& allowedSizes, ElementFlags rootFlags, RenderOptions options = {});
    ~GUIGraphics() override;

    /// Closes an open editor first. Backends 0 and 1 are the window factory's; 2 to 4 open nothing.
    void* openEditor(void* parentWindow, void* hostControlData, IClient& client, int windowBackend) override;

    /// Ends the drag and the hover before the window goes, so that no gesture stays open.
    void closeEditor() override;

    EditorSize editorSize() const override;
    bool allowsResizing() const override { return sizePolicy().allowsResizing(); }
    EditorSize fitAllowedSizeWithin(EditorSize limit) const override;
    EditorSize snapToAllowedSize(EditorSize wanted) const override;
    bool applyWindowSize(EditorSize newSize) override;

    /// Takes effect at the next opening. An editor starts with the platform's own window.
    void setWindowFactory(WindowFactory factory) { windowFactory = factory; }

    /// How far around a change of the maps the picture is lit again; 20 pixels to begin with.
    void setPbrDirtyMargin(int pixels) { frameRenderer.setPbrDirtyMargin(pixels); }

    [[nodiscard]] const SizePolicy& sizePolicy() const final { return ownSizePolicy; }
    [[nodiscard]] const EditorGeometry& geometry() const final { return ownGeometry; }
    [[nodiscard]] ThreadPool& threadPool() final { return ownThreadPool; }
    [[nodiscard]] ICompositor& compositor() { return *ownCompositor; }
    [[nodiscard]] IProfiler* activeProfiler() { return uiContext.activeProfiler(); }

    /// The maps as of the last frame.
    [[nodiscard]] PbrLayers pbrLayers() { return frameRenderer.pbrLayers(); }

protected:
    /// Gets the frame that follows `UIContext::askForScreenshot`.
    virtual void screenshotTaken(ImageView<const ColorRgba8> /*picture*/, WindowPixelFormat,
                                 const PbrLayers&) {}

private:
    class WindowListener;

    UIElement& rootElement() final { return *this; }
    bool negotiateWindowSize(IntPoint newSize) final;
    bool hasWindow() const;
    void endPointerInteraction();

    const SizePolicy ownSizePolicy;
    EditorGeometry ownGeometry;
    UIContext uiContext{*this};
    ThreadPool ownThreadPool;
    Owned<ICompositor> ownCompositor;
    FrameRenderer frameRenderer;
    Owned<IWindowListener> windowListener;
    WindowFactory windowFactory = openNativeWindow;
    Owned<IWindow> openWindow;
    IClient* openClient = nullptr;
};

} // namespace zandrel
