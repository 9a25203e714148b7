/// The base of the level display, the gain map and the envelope display: it follows the pointer, holds the
/// hover gesture of the parameter under it, and knows which parameters are being edited, by whomever.
///
/// The listener methods and `isEdited` are for any thread.
#pragma once

#include "quorvane/model/gate_parameters.h"
#include "zandrel/canvas/vector_canvas.h"
#include "zandrel/controls/listening_element.h"

#include <atomic>
#include <optional>

namespace quorvane {

class PlotPanel : public zandrel::ListeningElement<> {
public:
    void handleHover(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState) override;
    void pointerLeft() override;

    void editStarted(zandrel::Parameter& parameter) override { noteEdit(parameter, true); }
    void editEnded(zandrel::Parameter& parameter) override { noteEdit(parameter, false); }

protected:
    PlotPanel(zandrel::UIContext& editorContext, GateParameters gateParameters,
              std::initializer_list<GateParam> followed);

    /// The parameter that the hint line names while the pointer is at `point`; null for none.
    [[nodiscard]] virtual zandrel::Parameter* parameterAt(zandrel::IntPoint point) const = 0;

    [[nodiscard]] bool isEdited(GateParam id) const { return edited[static_cast<std::size_t>(id)]; }
    [[nodiscard]] float valueOf(GateParam id) const {
        return static_cast<float>(parameters[id].plainValue());
    }

    const GateParameters parameters;
    zandrel::VectorCanvas canvas;
    std::optional<zandrel::IntPoint> pointer; ///< Nothing while it is away.

private:
    void hover(zandrel::Parameter* target);
    void noteEdit(const zandrel::Parameter& parameter, bool isOpen);

    zandrel::Parameter* hoveredParameter = nullptr;
    std::optional<zandrel::HoverGesture> hoverGesture;
    std::array<std::atomic<bool>, gateParamCount> edited{};
};

} // namespace quorvane
