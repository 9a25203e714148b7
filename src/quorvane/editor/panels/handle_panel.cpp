/*
 * Turns presses and drags into parameter edits, while the derived panel says which handle is at a
 * point and what value a point stands for. A press chooses `pressedHandle`, the start of the drag
 * opens an edit gesture on it, moves write values, and the end closes the gesture. The choice is
 * not cleared at the end, so outside a drag it means nothing.
 */
#include "quorvane/editor/panels/handle_panel.h"

#include "zandrel/controls/parameter_edits.h"

namespace quorvane {

using namespace zandrel;

HandlePanel::HandlePanel(UIContext& editorContext, GateParameters gateParameters,
                         std::span<const GateParam> allHandles, std::initializer_list<GateParam> alsoFollowed)
    : PlotPanel{editorContext, gateParameters, alsoFollowed}, handles{allHandles} {
    for (const GateParam handle : handles)
        listenTo(parameters[handle]);
}

MousePressResult HandlePanel::handleMouseDown(IntPoint point, MouseButton, bool isDoubleClick,
                                              MouseState state) {
    const std::optional<GateParam> handle = handleAt(point);
    if (asksForDefault(isDoubleClick, state)) {
        reset(handle);
        // Clearing the choice also drops the one from an earlier press. Otherwise the drag that
        // follows this reset would move that old handle.
        pressedHandle = handle && isHeldAfterReset(*handle) ? handle : std::nullopt;
    } else if (handle) {
        pressedHandle = handle;
    } else {
        return MousePressResult::notHandled;
    }
    return MousePressResult::takenStartDrag;
}

void HandlePanel::dragStarted() {
    dragging = true;
    if (pressedHandle)
        dragGesture.emplace(parameters[*pressedHandle]);
}

void HandlePanel::handleDrag(IntPoint point, IntPoint, MouseState) {
    pointer = point;
    if (pressedHandle)
        static_cast<FloatParameter&>(parameters[*pressedHandle])
            .setByUser(draggedValue(*pressedHandle, point));
    invalidateAll();
}

void HandlePanel::dragEnded() {
    // Cleared before the gesture closes, so that whatever the closing notifies no longer sees a
    // drag.
    dragging = false;
    dragGesture.reset();
}

std::optional<GateParam> HandlePanel::framedHandle() const {
    // The dragged handle keeps its frame even when the pointer comes closer to another one.
    if (dragging && pressedHandle)
        return pressedHandle;
    return pointer ? handleAt(*pointer) : std::nullopt;
}

Parameter* HandlePanel::parameterAt(IntPoint point) const {
    const std::optional<GateParam> handle = handleAt(point);
    return handle ? &parameters[*handle] : nullptr;
}

void HandlePanel::reset(std::optional<GateParam> handle) {
    for (const GateParam candidate : handles) {
        if (!handle || candidate == *handle)
            resetToDefault(parameters[candidate]);
    }
}

} // namespace quorvane
