/// An element that follows parameters, and by default redraws itself when one of them changes.
///
/// Automation calls a listener from other threads, so the element listens only while it is part of a
/// tree: from after the last of its constructors until before the first of its destructors. A subclass
/// may therefore call `listenTo` anywhere and keep its members in any order. What its listener methods
/// touch must still be atomic or under a lock. The parameters outlive the element.
#pragma once

#include "zandrel/controls/parameter_watch.h"
#include "zandrel/gui/element.h"

namespace zandrel {

template <std::derived_from<UIElement> Base = UIElement>
class ListeningElement : public Base, public IParameterListener {
public:
    ListeningElement(UIContext& editorContext, ElementFlags elementFlags)
        : Base{editorContext, elementFlags} {}

    void valueChanged(Parameter&) override { this->invalidateAll(); }

protected:
    void listenTo(Parameter& followed) { watch.add(followed); }

    void listenToIfAny(Parameter* followed) {
        if (followed != nullptr)
            listenTo(*followed);
    }

private:
    void joinedTree() final { watch.start(); }
    void leavingTree() final { watch.stop(); }

    ParameterWatch watch{*this};
};

} // namespace zandrel
