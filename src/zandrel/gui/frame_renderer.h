/// Turns an element tree's dirty areas into the pixels that its window shows.
///
/// The elements draw the maps, the compositor lights them, and the elements draw the raw layer over
/// a copy of the lit picture. Each stage works only where something has changed. Used on the editor's
/// thread, which hands the drawing and the lighting to the pool. Only a resize allocates, once the
/// lists of areas have grown.
#pragma once

#include "zandrel/core/thread_pool.h"
#include "zandrel/gui/compositor/compositor.h"
#include "zandrel/gui/editor_geometry.h"
#include "zandrel/gui/element.h"
#include "zandrel/gui/pbr_maps.h"
#include "zandrel/gui/redraw_areas.h"
#include "zandrel/window/window.h"

namespace zandrel {

class FrameRenderer {
public:
    FrameRenderer(UIElement& rootElement, ThreadPool& threadPool, ICompositor& lighting)
        : root{rootElement}, pool{threadPool}, compositor{lighting} {}

    /// Makes the next frame draw everything, and returns the new framebuffer. Until the first call
    /// there is nothing to draw on.
    ImageView<const ColorRgba8> resize(const EditorGeometry& newGeometry);

    void setPbrDirtyMargin(int pixels) { areas.pbrDirtyMargin = pixels; }

    /// Hands what has been invalidated so far to the next frame.
    void collectDirtyAreas();

    /// The bounding box of what the next frame changes in the framebuffer.
    [[nodiscard]] IntRect dirtyBounds() const;

    void renderFrame(WindowPixelFormat format);

    /// The whole editor as of the last frame, in that frame's pixel format.
    [[nodiscard]] ImageView<const ColorRgba8> finishedImage() const { return finalImage.view(); }
    [[nodiscard]] PbrLayers pbrLayers() { return maps.layers(); }

private:
    void buildDrawLists();
    void drawPbrElements();
    void compositeDirtyTiles();
    void drawRawElements();
    void copyToFramebuffer(WindowPixelFormat format);

    UIElement& root;
    ThreadPool& pool;
    ICompositor& compositor;

    EditorGeometry geometry;
    RedrawAreas areas;
    bool fullRedrawPending = false; ///< The window around the editor has yet to be filled.
    GrowArray<UIElement*> rawDrawList;
    GrowArray<UIElement*> pbrDrawList;
    GrowArray<IntRect> tileRects;

    PbrMaps maps;
    OwnedImage<ColorRgba8> compositedImage;
    OwnedImage<ColorRgba8> finalImage;
    OwnedImage<ColorRgba8> framebuffer;
};

} // namespace zandrel
