/// A button that switches the sequencer on and writes a random pattern into its steps. Its face belongs to
/// the background; it only lights up under the pointer.
#pragma once

#include "quorvane/model/gate_parameters.h"
#include "zandrel/canvas/vector_canvas.h"
#include "zandrel/gui/element.h"

namespace quorvane {

class UIDice final : public zandrel::UIElement {
public:
    UIDice(zandrel::UIContext& editorContext, GateParameters gateParameters);

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState) override;
    void pointerEntered() override { invalidateAll(); }
    void pointerLeft() override { invalidateAll(); }
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

    /// Its own address to begin with, so that two instances roll differently.
    std::uint32_t randomState = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this));

private:
    bool tossCoin();

    const GateParameters parameters;
    zandrel::VectorCanvas canvas;
};

} // namespace quorvane
