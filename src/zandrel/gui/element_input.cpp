#include "zandrel/core/sort.h"
#include "zandrel/gui/context.h"
#include "zandrel/gui/element.h"

#include <algorithm>

namespace zandrel {
namespace {

/// Offers an event to one element after the other, until one takes it.
template <typename Offer>
bool anyTakes(std::span<UIElement* const> elements, Offer offer) {
    return std::any_of(elements.begin(), elements.end(), offer);
}

} // namespace

bool UIElement::isHovered() const {
    return context().hoveredElement() == this;
}

bool UIElement::isDragged() const {
    return context().draggedElement() == this;
}

bool UIElement::hasFocus() const {
    return context().focusedElement() == this;
}

bool UIElement::hitTest(IntPoint point) const {
    return IntRect{0, 0, width(), height()}.contains(point);
}

bool UIElement::isUnderMouse(IntPoint editorPoint) const {
    return isVisibleInTree() && hitTest(toLocal(editorPoint));
}

UIElement::InputOrder UIElement::sortChildrenForInput() {
    sortedChildren.clear();
    sortedChildren.appendAll(ownedChildren);
    sortStable(sortedChildren, context().sortScratch, compareZDescending);
    const auto isUpper = [this](const UIElement* child) { return child->zOrder() >= zOrder(); };
    UIElement** const firstLower = std::ranges::partition_point(sortedChildren, isUpper);
    return {{sortedChildren.begin(), firstLower}, {firstLower, sortedChildren.end()}};
}

bool UIElement::dispatchMouseDown(IntPoint point, MouseButton button, bool isDoubleClick, MouseState state) {
    const auto offer = [&](UIElement* child) {
        return child->dispatchMouseDown(point, button, isDoubleClick, state);
    };
    const auto [upper, lower] = sortChildrenForInput();
    if (anyTakes(upper, offer))
        return true;
    if (!isUnderMouse(point))
        return anyTakes(lower, offer);

    switch (handleMouseDown(toLocal(point), button, isDoubleClick, state)) {
    case MousePressResult::notHandled: return false;
    case MousePressResult::takenStartDrag: context().startDrag(*this); [[fallthrough]];
    case MousePressResult::taken: context().setFocused(this); return true;
    }
    fatal("unknown result of a mouse press");
}

bool UIElement::dispatchWheel(IntPoint point, IntPoint notches, MouseState state) {
    const auto offer = [&](UIElement* child) { return child->dispatchWheel(point, notches, state); };
    const auto [upper, lower] = sortChildrenForInput();
    return anyTakes(upper, offer) || (isUnderMouse(point) && handleWheel(toLocal(point), notches, state)) ||
           anyTakes(lower, offer);
}

bool UIElement::dispatchMouseMove(IntPoint point, IntPoint delta, MouseState state, bool alreadyFound) {
    bool found = alreadyFound;
    const auto [upper, lower] = sortChildrenForInput();
    for (UIElement* child : upper)
        found = child->dispatchMouseMove(point, delta, state, found);

    if (isDragged())
        handleDrag(toLocal(point), delta, state);
    if (context().draggedElement() == nullptr && !found && isUnderMouse(point)) {
        context().setHovered(this);
        handleHover(toLocal(point), delta, state);
        found = true;
    }

    for (UIElement* child : lower)
        found = child->dispatchMouseMove(point, delta, state, found);
    return found;
}

bool UIElement::dispatchKeyPress(KeyCode key) {
    const auto offer = [key](UIElement* child) { return child->dispatchKeyPress(key); };
    return handleKeyPress(key) || anyTakes(ownedChildren, offer);
}

bool UIElement::dispatchKeyRelease(KeyCode key) {
    const auto offer = [key](UIElement* child) { return child->dispatchKeyRelease(key); };
    return handleKeyRelease(key) || anyTakes(ownedChildren, offer);
}

} // namespace zandrel
