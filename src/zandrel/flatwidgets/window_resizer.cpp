#include "zandrel/flatwidgets/window_resizer.h"

#include "zandrel/gui/context.h"

namespace zandrel {
namespace {

/// The grip's edges are cut into five bands, of which every other one is a stripe.
constexpr int bandCount = 5;

} // namespace

UIWindowResizer::UIWindowResizer(UIContext& editorContext)
    : UIElement{editorContext, ElementFlags::drawsRaw | ElementFlags::animated} {
    UIElement::setHoverCursor(CursorKind::diagonalResize);
    UIElement::setDragCursor(CursorKind::diagonalResize);
}

bool UIWindowResizer::hitTest(IntPoint point) const {
    return context().allowsResizing() && UIElement::hitTest(point);
}

MousePressResult UIWindowResizer::handleMouseDown(IntPoint, MouseButton, bool, MouseState) {
    draggedSize = context().windowSize();
    return MousePressResult::takenStartDrag;
}

void UIWindowResizer::handleDrag(IntPoint, IntPoint delta, MouseState) {
    draggedSize = draggedSize + delta;
    if (!context().askForResize(context().snapToAllowedSize(draggedSize)))
        refusedTimer = refusedDisplayTime;
}

void UIWindowResizer::stepAnimation(double dt, double) {
    if (refusedTimer > 0) {
        refusedTimer = std::max(0.0f, static_cast<float>(refusedTimer - dt));
        invalidateAll();
    }
}

ColorRgba8 UIWindowResizer::currentColor() const {
    if (refusedTimer > 0)
        return refusedColor;
    if (isDragged())
        return draggedColor;
    return isHovered() ? hoveredColor : idleColor;
}

void UIWindowResizer::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    const FloatPoint corner = toFloat(size());
    const auto bandStart = [](float length, int band) {
        return length * static_cast<float>(band) / bandCount;
    };
    for (const IntRect rect : rects) {
        canvas.begin(layer, rect);
        canvas.useColor(currentColor());
        for (int band = 0; band < bandCount; band += 2) {
            canvas.moveTo(bandStart(corner.x, band), corner.y);
            canvas.lineTo(corner.x, bandStart(corner.y, band));
            canvas.lineTo(corner.x, bandStart(corner.y, band + 1));
            canvas.lineTo(bandStart(corner.x, band + 1), corner.y);
            canvas.closePath();
        }
        canvas.fill();
    }
}

} // namespace zandrel
