#include "zandrel/gui/element.h"

#include "zandrel/core/text.h"
#include "zandrel/gui/context.h"

namespace zandrel {

UIElement::UIElement(UIContext& editorContext, ElementFlags elementFlags)
    : sharedContext{editorContext}, ownFlags{elementFlags} {}

UIElement::~UIElement() {
    destroyChildren();
}

void UIElement::adopt(Owned<UIElement> child) {
    child->propagateVisibility(child->ownVisibility, isVisibleInTree());
    child->joinedTree();
    ownedChildren.append(child.release());
}

void UIElement::destroyChildren() {
    for (UIElement* child : ownedChildren) {
        child->leavingTree();
        heapDelete(child);
    }
    ownedChildren.clear();
}

void UIElement::setId(std::string_view newId) {
    copyText(idText, newId);
}

UIElement* UIElement::findById(std::string_view wanted) {
    if (id() == wanted)
        return this;
    for (UIElement* child : ownedChildren)
        if (UIElement* match = child->findById(wanted))
            return match;
    return nullptr;
}

void UIElement::setPosition(IntRect newPosition) {
    if (newPosition == position())
        return;
    invalidateAll();
    ownPosition.store(newPosition);
    invalidateAll();
    updateLayout();
}

void UIElement::setZOrder(int newZOrder) {
    invalidateAll();
    ownZOrder = newZOrder;
}

void UIElement::setVisible(bool newVisibility) {
    propagateVisibility(newVisibility, parentVisibility);
}

void UIElement::propagateVisibility(bool own, bool parent) {
    const bool wasVisible = isVisibleInTree();
    ownVisibility = own;
    parentVisibility = parent;
    if (isVisibleInTree() == wasVisible)
        return;
    invalidateAll();
    for (UIElement* child : ownedChildren)
        child->propagateVisibility(child->ownVisibility, isVisibleInTree());
}

void UIElement::animateTree(double dt, double time) {
    if (hasFlag(ElementFlags::animated))
        stepAnimation(dt, time);
    for (UIElement* child : ownedChildren)
        child->animateTree(dt, time);
}

int compareZAscending(const UIElement* a, const UIElement* b) {
    return (a->zOrder() > b->zOrder()) - (a->zOrder() < b->zOrder());
}

int compareZDescending(const UIElement* a, const UIElement* b) {
    return -compareZAscending(a, b);
}

} // namespace zandrel
