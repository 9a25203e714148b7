/// Elements whose picture is costly to paint and changes seldom.
///
/// A subclass paints its whole picture, with an opacity for each pixel, into buffers of the element's
/// size. That happens only after an invalidation or a resize; any other redraw blends the buffers in.
/// Any thread may invalidate, so the painting has to read shared state consistently.
#pragma once

#include "zandrel/graphics/owned_image.h"
#include "zandrel/gui/element.h"

#include <atomic>

namespace zandrel {

/// How much of each map's picture covers what lies below, from 0 (nothing) to 255 (all).
struct PbrOpacities {
    ImageView<ColorL8> diffuse;
    ImageView<ColorL8> depth;
    ImageView<ColorL8> material;
};

/// What the two kinds share: knowing when to paint again.
class UIBufferedElement : public UIElement {
public:
    using UIElement::UIElement;

    void invalidateAll(DirtyLayer layer = DirtyLayer::fromFlags) override;
    void invalidateArea(IntRect localArea, DirtyLayer layer = DirtyLayer::fromFlags) override;

protected:
    /// Whether buffers of this size need painting. Asking counts as having painted them, so that an
    /// invalidation during the painting is not lost.
    bool takeStaleness(IntPoint bufferSize);

private:
    std::atomic<bool> buffersStale = false;
};

class UIBufferedElementPBR : public UIBufferedElement {
public:
    using UIBufferedElement::UIBufferedElement;

    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

protected:
    /// The buffers arrive as a flat grey surface that is wholly transparent.
    virtual void drawIntoBuffers(const PbrLayers& buffers, const PbrOpacities& opacities) = 0;

private:
    void repaintBuffers();

    OwnedImage<ColorRgba8> diffuseBuffer;
    OwnedImage<ColorL16> depthBuffer;
    OwnedImage<ColorRgba8> materialBuffer;
    OwnedImage<ColorL8> diffuseOpacityBuffer;
    OwnedImage<ColorL8> depthOpacityBuffer;
    OwnedImage<ColorL8> materialOpacityBuffer;
};

class UIBufferedElementRaw : public UIBufferedElement {
public:
    using UIBufferedElement::UIBufferedElement;

    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override;

protected:
    /// The buffer arrives black and wholly transparent.
    virtual void drawIntoBuffer(ImageView<ColorRgba8> color, ImageView<ColorL8> opacity) = 0;

private:
    OwnedImage<ColorRgba8> colorBuffer;
    OwnedImage<ColorL8> opacityBuffer;
};

} // namespace zandrel
