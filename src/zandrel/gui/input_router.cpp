/*
 * Carries window input into the element tree, converting mouse points to editor coordinates first.
 * The context holds the dragged, hovered and focused elements, and the handlers here consult or
 * change them around each dispatch. The press state covers the time in which a press is still
 * being dispatched and its drag may not have begun.
 */
#include "zandrel/gui/input_router.h"

#include "zandrel/gui/context.h"

#include <utility>

namespace zandrel {

bool InputRouter::mousePressed(IntPoint point, MouseButton button, bool isDoubleClick, MouseState state) {
    // No element expects a second press in the middle of the first.
    if (press != Press::none)
        return true;

    press = Press::underWay;
    const bool taken = tree.dispatchMouseDown(geometry.toEditor(point), button, isDoubleClick, state);
    // If capture is lost during the dispatch, a drag that begins afterwards would have no release
    // to end it. It is ended here, and the hover with it.
    if (std::exchange(press, Press::none) == Press::overtaken) {
        captureLost();
        mouseLeftWindow();
    }
    // A press that no element takes also removes the keyboard focus.
    if (!taken)
        tree.context().setFocused(nullptr);
    return taken;
}

bool InputRouter::mouseReleased(IntPoint point, MouseButton, MouseState state) {
    UIContext& context = tree.context();
    const bool wasDragging = context.draggedElement() != nullptr;
    captureLost();
    // The hover stood still during the drag, and now catches up with the mouse.
    if (wasDragging && !tree.dispatchMouseMove(geometry.toEditor(point), {}, state, false))
        context.setHovered(nullptr);
    return true;
}

bool InputRouter::wheelTurned(IntPoint point, IntPoint notches, MouseState state) {
    const IntPoint editorPoint = geometry.toEditor(point);
    UIElement* dragged = tree.context().draggedElement();
    // The dragged element gets the notches first, in its own coordinates, and the tree only sees
    // what it declines.
    return (dragged != nullptr && dragged->handleWheel(dragged->toLocal(editorPoint), notches, state)) ||
           tree.dispatchWheel(editorPoint, notches, state);
}

void InputRouter::mouseMoved(IntPoint point, IntPoint delta, MouseState state) {
    tree.dispatchMouseMove(geometry.toEditor(point), delta, state, false);
}

bool InputRouter::keyPressed(KeyCode key) {
    UIElement* focused = tree.context().focusedElement();
    return (focused != nullptr && focused->handleKeyPress(key)) || tree.dispatchKeyPress(key);
}

bool InputRouter::keyReleased(KeyCode key) {
    UIElement* focused = tree.context().focusedElement();
    return (focused != nullptr && focused->handleKeyRelease(key)) || tree.dispatchKeyRelease(key);
}

void InputRouter::captureLost() {
    if (press == Press::underWay)
        press = Press::overtaken;
    tree.context().endDrag();
}

void InputRouter::mouseLeftWindow() {
    // A drag may leave the window without losing its hover; the release then brings the hover up
    // to date.
    if (tree.context().draggedElement() == nullptr)
        tree.context().setHovered(nullptr);
}

CursorKind InputRouter::currentCursor() const {
    if (const UIElement* dragged = tree.context().draggedElement())
        return dragged->dragCursor();
    if (const UIElement* hovered = tree.context().hoveredElement())
        return hovered->hoverCursor();
    return CursorKind::arrow;
}

} // namespace zandrel
