/*
 * Keeps an element's painted picture in buffers and blends it into the editor's layers when drawn.
 * Invalidation only raises an atomic flag before passing the call on to the base class. The next
 * draw takes that flag, repaints the buffers if it was set or the size has changed, and then
 * blends the dirty rectangles. Each picture buffer is paired with an opacity buffer that decides,
 * pixel by pixel, how much of it shows.
 */
#include "zandrel/gui/buffered_element.h"

#include "zandrel/graphics/blend.h"

namespace zandrel {
namespace {

constexpr ColorL8 transparent{0};

template <class Pixel>
ImageView<Pixel> cleared(OwnedImage<Pixel>& buffer, IntPoint size, Pixel value) {
    if (buffer.size() != size)
        buffer.resize(size.x, size.y);
    // Filled even when the size is unchanged, since a subclass may leave pixels unpainted and the
    // previous picture would remain there.
    fillPixels(buffer.view(), value);
    return buffer.view();
}

ColorL16 blendDepth(ColorL16 under, ColorL16 over, std::uint8_t opacity) {
    constexpr std::uint32_t fullWeight = 0xffff;
    constexpr std::uint32_t half = 0x8000;
    // Multiplying by 257 maps 255 to 0xffff. The two weights add up to 0xffff, so the sum below
    // peaks at 0xfffe8001 and fits 32 bits.
    const std::uint32_t weight = opacity * (fullWeight / 0xff);
    return {static_cast<std::uint16_t>((weight * over.l + (fullWeight - weight) * under.l + half) >> 16)};
}

/// What a draw's views show of a buffer: all of it, unless the element sticks out of the editor.
template <class Pixel>
SourceView<Pixel> shownPart(const OwnedImage<Pixel>& buffer, IntPoint origin) {
    return buffer.view().crop({origin.x, origin.y, buffer.width(), buffer.height()});
}

template <auto Blend, class Pixel>
void blendInto(ImageView<Pixel> layer, SourceView<Pixel> buffer, SourceView<ColorL8> opacities,
               DirtyRects rects) {
    for (const IntRect rect : rects)
        for (int y = rect.y1; y < rect.y2; ++y)
            for (int x = rect.x1; x < rect.x2; ++x)
                if (const std::uint8_t opacity = opacities.at(x, y).l; opacity != 0)
                    layer.at(x, y) = Blend(layer.at(x, y), buffer.at(x, y), opacity);
}

} // namespace

// The flag is raised first, or a paint could pick up the area and still find the old picture fresh.
void UIBufferedElement::invalidateAll(DirtyLayer layer) {
    buffersStale = true;
    UIElement::invalidateAll(layer);
}

void UIBufferedElement::invalidateArea(IntRect localArea, DirtyLayer layer) {
    // Even a small area makes the whole picture stale, because the buffers are only repainted
    // whole.
    buffersStale = true;
    UIElement::invalidateArea(localArea, layer);
}

bool UIBufferedElement::takeStaleness(IntPoint bufferSize) {
    // The exchange stands first so that it runs even after a resize; otherwise the flag would
    // survive that painting and cause a second one.
    return buffersStale.exchange(false) || bufferSize != size();
}

void UIBufferedElementPBR::repaintBuffers() {
    // Alpha is the emissive amount, so the blank surface gives off no light.
    constexpr ColorRgba8 grey{128, 128, 128, 0};
    constexpr ColorRgba8 metal{128, 255, 128, 255};
    drawIntoBuffers({.diffuse = cleared(diffuseBuffer, size(), grey),
                     .depth = cleared(depthBuffer, size(), defaultDepth),
                     .material = cleared(materialBuffer, size(), metal)},
                    {.diffuse = cleared(diffuseOpacityBuffer, size(), transparent),
                     .depth = cleared(depthOpacityBuffer, size(), transparent),
                     .material = cleared(materialOpacityBuffer, size(), transparent)});
}

void UIBufferedElementPBR::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    // One size speaks for all six buffers, as `repaintBuffers` resizes them together.
    if (takeStaleness(diffuseBuffer.size()))
        repaintBuffers();
    const IntPoint origin = drawingOrigin();
    blendInto<blendRounded>(layers.diffuse, shownPart(diffuseBuffer, origin),
                            shownPart(diffuseOpacityBuffer, origin), rects);
    blendInto<blendDepth>(layers.depth, shownPart(depthBuffer, origin), shownPart(depthOpacityBuffer, origin),
                          rects);
    blendInto<blendRounded>(layers.material, shownPart(materialBuffer, origin),
                            shownPart(materialOpacityBuffer, origin), rects);
}

void UIBufferedElementRaw::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    constexpr ColorRgba8 black{0, 0, 0, 255};
    if (takeStaleness(colorBuffer.size()))
        drawIntoBuffer(cleared(colorBuffer, size(), black), cleared(opacityBuffer, size(), transparent));
    const IntPoint origin = drawingOrigin();
    blendInto<blendRounded>(layer, shownPart(colorBuffer, origin), shownPart(opacityBuffer, origin), rects);
}

} // namespace zandrel
