#include "zandrel/gui/frame_renderer.h"

#include "zandrel/core/sort.h"
#include "zandrel/gui/box_list.h"
#include "zandrel/gui/context.h"
#include "zandrel/gui/draw_batches.h"
#include "zandrel/gui/pixel_format.h"

#include <algorithm>

namespace zandrel {
namespace {

constexpr IntPoint tileSize{64, 64};
constexpr int rowAlignmentBytes = 16;
constexpr int finalTrailingPixels = 3;

/// A system that copies from the framebuffer may read a little beyond its last pixel.
constexpr int spareFramebufferRows = 1;

/// Waking the pool costs more than most drawing, so elements with nothing to draw stay out of it.
void keepElementsIn(std::span<const IntRect> areas, GrowArray<UIElement*>& elements) {
    const auto isUntouched = [areas](const UIElement* element) {
        const IntRect box = element->position();
        return std::ranges::all_of(areas, [box](IntRect area) { return intersection(area, box).isEmpty(); });
    };
    elements.resize(std::remove_if(elements.begin(), elements.end(), isUntouched) - elements.begin());
}

} // namespace

ImageView<const ColorRgba8> FrameRenderer::resize(const EditorGeometry& newGeometry) {
    geometry = newGeometry;
    const auto [width, height] = geometry.guiSize;
    compositor.resizeBuffers(width, height, tileSize.x, tileSize.y);
    maps.resize(geometry.guiSize);
    compositedImage.resize(width, height, 0, 0, rowAlignmentBytes);
    finalImage.resize(width, height, 0, finalTrailingPixels, rowAlignmentBytes);
    framebuffer.resize(geometry.windowSize.x, geometry.windowSize.y + spareFramebufferRows);

    fullRedrawPending = true;
    root.context().pbrDirty.add(geometry.guiBounds());
    collectDirtyAreas();
    return framebuffer.view().crop(geometry.windowBounds());
}

void FrameRenderer::collectDirtyAreas() {
    areas.collectDirtyAreas(root.context().rawDirty, root.context().pbrDirty, geometry.guiBounds());
}

IntRect FrameRenderer::dirtyBounds() const {
    IntRect bounds = fullRedrawPending ? geometry.windowBounds() : IntRect{};
    for (const IntRect area : areas.toShow())
        bounds = boundingBox(geometry.toWindow(area), bounds);
    return bounds.isEmpty() ? IntRect{} : bounds;
}

void FrameRenderer::renderFrame(WindowPixelFormat format) {
    buildDrawLists();
    drawPbrElements();
    maps.updateMipmaps(areas.toDraw());
    compositeDirtyTiles();
    drawRawElements();
    for (const IntRect area : areas.toShow())
        convertToPixelFormat(finalImage.view().crop(area), format);
    copyToFramebuffer(format);
    areas.clear();
}

void FrameRenderer::buildDrawLists() {
    rawDrawList.clear();
    pbrDrawList.clear();
    root.collectDrawLists(rawDrawList, pbrDrawList);
    keepElementsIn(areas.toShow(), rawDrawList);
    keepElementsIn(areas.toDraw(), pbrDrawList);
    sortStable(rawDrawList, root.context().sortScratch, compareZAscending);
    sortStable(pbrDrawList, root.context().sortScratch, compareZAscending);
}

void FrameRenderer::drawPbrElements() {
    drawInBatches(pool, pbrDrawList, ElementFlags::pbrAlone,
                  [this](UIElement& element) { element.renderPbrClipped(maps.layers(), areas.toDraw()); });
}

void FrameRenderer::compositeDirtyTiles() {
    tileRects.clear();
    splitIntoTiles(areas.toLight(), tileSize, tileRects);
    if (!tileRects.empty())
        compositor.compositeTiles(compositedImage.view(), tileRects, maps.diffuse, maps.material, maps.depth,
                                  root.context().activeProfiler());
}

/// Starts from the lit picture, so that an element never draws over its own earlier drawing.
void FrameRenderer::drawRawElements() {
    for (const IntRect area : areas.toShow())
        copyPixels(compositedImage.view().crop(area), finalImage.view().crop(area));
    drawInBatches(pool, rawDrawList, ElementFlags::rawAlone, [this](UIElement& element) {
        element.renderRawClipped(finalImage.view(), areas.toShow());
    });
}

void FrameRenderer::copyToFramebuffer(WindowPixelFormat format) {
    if (std::exchange(fullRedrawPending, false))
        fillPixels(framebuffer.view(), opaqueBlack(format));
    for (const IntRect area : areas.toShow()) {
        const IntRect shown = geometry.toWindow(area);
        const IntRect source = shown.translated(-geometry.guiArea().origin());
        copyPixels(finalImage.view().crop(source), framebuffer.view().crop(shown));
    }
}

} // namespace zandrel
