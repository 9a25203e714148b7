/// The bracket under the steps, whose right end marks "Num Steps". A click or a drag anywhere on the strip
/// moves that end, and switches the sequencer on.
#pragma once

#include "quorvane/model/gate_parameters.h"
#include "zandrel/canvas/vector_canvas.h"
#include "zandrel/controls/listening_element.h"

namespace quorvane {

class SequencerLimits final : public zandrel::ListeningElement<> {
public:
    SequencerLimits(zandrel::UIContext& editorContext, GateParameters gateParameters);

    /// Not limited to the parameter's range.
    [[nodiscard]] int stepsAtX(int x) const;

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState) override;
    void handleDrag(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState) override;
    void dragEnded() override { invalidateAll(); }
    void pointerEntered() override { invalidateAll(); }
    void pointerLeft() override { invalidateAll(); }
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] float scale() const;
    [[nodiscard]] zandrel::ColorRgba8 bracketColor() const;

    zandrel::IntegerParameter& numSteps;
    zandrel::BoolParameter& sequencerOn;
    zandrel::VectorCanvas canvas;
};

} // namespace quorvane
