#include "zandrel/gui/context.h"

#include "zandrel/gui/element.h"

#include <utility>

namespace zandrel {

IntPoint UIContext::snapToAllowedSize(IntPoint size) const {
    return root.sizePolicy().nearestAllowedSize(scaleSize(size, scaleFactor(), scaleFactor()));
}

void UIContext::setUserPointer(int index, void* pointer) {
    if (isUserSlot(index))
        userPointers[index] = pointer;
}

void* UIContext::userPointer(int index) const {
    return isUserSlot(index) ? userPointers[index] : nullptr;
}

UIElement* UIContext::elementById(const char* id) {
    constexpr std::string_view rootId = "__ROOT__";
    if (id == nullptr)
        return nullptr;
    return id == rootId ? &rootElement() : rootElement().findById(id);
}

void UIContext::setFocused(UIElement* element) {
    if (element == focused)
        return;
    if (UIElement* previous = std::exchange(focused, element))
        previous->focusLost();
    if (element != nullptr)
        element->focusGained();
}

void UIContext::setHovered(UIElement* element) {
    if (element == hovered)
        return;
    if (UIElement* previous = std::exchange(hovered, nullptr))
        previous->pointerLeft();
    hovered = element;
    if (element != nullptr)
        element->pointerEntered();
}

void UIContext::startDrag(UIElement& element) {
    endDrag();
    setHovered(&element);
    dragged = &element;
    element.dragStarted();
}

void UIContext::endDrag() {
    // The host hears of the end, and its message loop may begin another drag meanwhile.
    while (UIElement* previous = std::exchange(dragged, nullptr))
        previous->dragEnded();
}

} // namespace zandrel
