/*
 * Opens the edit gesture before changing the parameter, so that the change falls inside it; the
 * open gesture also marks a press under way.
 */
#include "zandrel/controls/toggle_control.h"

namespace zandrel {

MousePressResult ToggleControl::handleMouseDown(IntPoint, MouseButton, bool, MouseState state) {
    if (editGesture)
        return MousePressResult::notHandled;
    editGesture.emplace(parameter);
    if (state.altDown)
        parameter.resetByUser();
    else
        parameter.toggleByUser();
    return MousePressResult::takenStartDrag;
}

} // namespace zandrel
