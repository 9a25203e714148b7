/// A plot whose parameters are edited by dragging handles, one for each. Alt or a double click resets the
/// handle's parameter, or all of them when no handle is near.
#pragma once

#include "quorvane/editor/panels/plot_panel.h"

namespace quorvane {

/// A handle goes by the name of its parameter.
class HandlePanel : public PlotPanel {
public:
    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState state) override;
    void dragStarted() override;
    void handleDrag(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState) override;
    void dragEnded() override;

protected:
    /// `allHandles` is in the order of resetting, and outlives the panel.
    HandlePanel(zandrel::UIContext& editorContext, GateParameters gateParameters,
                std::span<const GateParam> allHandles, std::initializer_list<GateParam> alsoFollowed = {});

    [[nodiscard]] virtual std::optional<GateParam> handleAt(zandrel::IntPoint point) const = 0;

    /// The plain value that puts `handle` at `point`. It need not be in range.
    [[nodiscard]] virtual float draggedValue(GateParam handle, zandrel::IntPoint point) const = 0;

    /// Whether the press that resets `handle` also picks it up.
    [[nodiscard]] virtual bool isHeldAfterReset(GateParam /*handle*/) const { return false; }

    /// The handle that is being dragged, or else the one under the pointer.
    [[nodiscard]] std::optional<GateParam> framedHandle() const;

    /// `isDragged` for the listener methods, which cannot ask the context from their threads.
    std::atomic<bool> dragging = false;

private:
    [[nodiscard]] zandrel::Parameter* parameterAt(zandrel::IntPoint point) const final;
    void reset(std::optional<GateParam> handle);

    const std::span<const GateParam> handles;
    std::optional<GateParam> pressedHandle;
    std::optional<zandrel::EditGesture> dragGesture;
};

} // namespace quorvane
