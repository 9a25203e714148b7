/*
 * Turns pointer moves into a stored position, a hover gesture and a redraw, and edit notifications
 * into one flag per parameter, which the panels read when they paint.
 */
#include "quorvane/editor/panels/plot_panel.h"

namespace quorvane {

using namespace zandrel;

PlotPanel::PlotPanel(UIContext& editorContext, GateParameters gateParameters,
                     std::initializer_list<GateParam> followed)
    : ListeningElement{editorContext, ElementFlags::drawsRaw | ElementFlags::animated}, parameters{
                                                                                            gateParameters} {
    for (const GateParam id : followed)
        listenTo(parameters[id]);
}

void PlotPanel::handleHover(IntPoint point, IntPoint, MouseState) {
    pointer = point;
    hover(parameterAt(point));
    invalidateAll();
}

void PlotPanel::pointerLeft() {
    pointer.reset();
    hover(nullptr);
    invalidateAll();
}

// Returns early for the same target, so moving within one handle keeps its gesture going.
// Otherwise the old gesture is ended before another begins, and null leaves none.
void PlotPanel::hover(Parameter* target) {
    if (target == hoveredParameter)
        return;
    hoveredParameter = target;
    hoverGesture.reset();
    if (target != nullptr)
        hoverGesture.emplace(*target);
}

void PlotPanel::noteEdit(const Parameter& parameter, bool isOpen) {
    // Set before the redraw is requested, so that the redraw finds the new state. The flag is
    // atomic because any thread may get here.
    edited[parameter.paramIndex()] = isOpen;
    invalidateAll();
}

} // namespace quorvane
