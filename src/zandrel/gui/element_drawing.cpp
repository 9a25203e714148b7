#include "zandrel/gui/context.h"
#include "zandrel/gui/element.h"

#include <algorithm>

namespace zandrel {

void UIElement::invalidateAll(DirtyLayer layer) {
    markDirty(position(), layer);
}

void UIElement::invalidateArea(IntRect localArea, DirtyLayer layer) {
    markDirty(localArea.translated(position().origin()), layer);
}

void UIElement::markDirty(IntRect editorArea, DirtyLayer layer) {
    switch (layer) {
    case DirtyLayer::fromFlags:
        if (hasFlag(ElementFlags::drawsPbr))
            context().pbrDirty.add(editorArea);
        else if (hasFlag(ElementFlags::drawsRaw))
            context().rawDirty.add(editorArea);
        return;
    case DirtyLayer::rawOnly: return context().rawDirty.add(editorArea);
    case DirtyLayer::pbrAndRaw: return context().pbrDirty.add(editorArea);
    }
    fatal("unknown dirty layer");
}

void UIElement::collectDrawLists(GrowArray<UIElement*>& rawList, GrowArray<UIElement*>& pbrList) {
    if (!isVisibleInTree())
        return;
    if (hasFlag(ElementFlags::drawsRaw))
        rawList.append(this);
    if (hasFlag(ElementFlags::drawsPbr))
        pbrList.append(this);
    for (UIElement* child : ownedChildren)
        child->collectDrawLists(rawList, pbrList);
}

IntPoint UIElement::drawingOrigin() const {
    // The layers that the element is drawn on begin at the editor's corner.
    const IntPoint corner = position().origin();
    return {std::max(0, -corner.x), std::max(0, -corner.y)};
}

/// Returns the part of the element that lies in the layer, and leaves in `localDirtyRects` what lies
/// of the areas in that part.
IntRect UIElement::clipDirtyRects(IntRect layerBounds, DirtyRects areas) {
    const IntRect box = intersection(position(), layerBounds);
    localDirtyRects.clear();
    for (const IntRect area : areas)
        if (const IntRect inside = intersection(area, box); !inside.isEmpty())
            localDirtyRects.append(inside.translated(-box.origin()));
    return box;
}

void UIElement::renderRawClipped(ImageView<ColorRgba8> layer, DirtyRects areas) {
    const IntRect box = clipDirtyRects(layer.bounds(), areas);
    if (!localDirtyRects.empty())
        drawRawLayer(layer.crop(box), localDirtyRects);
}

void UIElement::renderPbrClipped(const PbrLayers& layers, DirtyRects areas) {
    const IntRect box = clipDirtyRects(layers.bounds(), areas);
    if (!localDirtyRects.empty())
        drawPbrLayers(layers.crop(box), localDirtyRects);
}

void UIElement::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    constexpr int squareSide = 8;
    constexpr ColorRgba8 dark{100, 100, 100, 0};
    constexpr ColorRgba8 light{150, 150, 150, 0};
    constexpr ColorRgba8 plastic{128, 25, 128, 255};

    for (const IntRect rect : rects) {
        layers.crop(rect).fill(light, defaultDepth, plastic);
        for (int y = rect.y1; y < rect.y2; ++y)
            for (int x = rect.x1; x < rect.x2; ++x)
                if (((x ^ y) & squareSide) != 0)
                    layers.diffuse.at(x, y) = dark;
    }
}

} // namespace zandrel
