/// The grip in an editor's corner. Dragging it asks for the nearest size that the editor allows, and it
/// turns red for a moment when that is refused. The mouse passes through it in an editor of fixed size.
#pragma once

#include "zandrel/canvas/vector_canvas.h"
#include "zandrel/gui/element.h"

namespace zandrel {

class UIWindowResizer : public UIElement {
public:
    explicit UIWindowResizer(UIContext& editorContext);

    ColorRgba8 idleColor{255, 255, 255, 96};
    ColorRgba8 hoveredColor{255, 255, 255, 150};
    ColorRgba8 draggedColor{255, 255, 128, 200};
    ColorRgba8 refusedColor{255, 96, 96, 200};
    float refusedDisplayTime = 1.2f; ///< Seconds.

    bool hitTest(IntPoint point) const override;
    MousePressResult handleMouseDown(IntPoint, MouseButton, bool isDoubleClick, MouseState) override;
    void handleDrag(IntPoint point, IntPoint delta, MouseState) override;
    void dragStarted() override { invalidateAll(); }
    void dragEnded() override { invalidateAll(); }
    void pointerEntered() override { invalidateAll(); }
    void pointerLeft() override { invalidateAll(); }
    void stepAnimation(double dt, double time) override;
    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override;

private:
    [[nodiscard]] ColorRgba8 currentColor() const;

    VectorCanvas canvas;
    IntPoint draggedSize; ///< The window's size at the press, plus the pointer's movement since.
    float refusedTimer = 0;
};

} // namespace zandrel
