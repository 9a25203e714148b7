/// The three things that begin on a parameter and must end again, each as an object whose life is
/// the time between. Keep one in a `std::optional` when it outlasts a call, as a drag does.
#pragma once

#include "zandrel/client/parameter.h"

namespace zandrel {

/// The user is editing: the host and the listeners are told, and the host's own values are dropped.
class EditGesture {
public:
    explicit EditGesture(Parameter& edited) : parameter{edited} { parameter.startEditGesture(); }
    ~EditGesture() { parameter.finishEditGesture(); }
    EditGesture(const EditGesture&) = delete;
    EditGesture& operator=(const EditGesture&) = delete;

private:
    Parameter& parameter;
};

/// The pointer rests on a control of the parameter.
class HoverGesture {
public:
    explicit HoverGesture(Parameter& hovered) : parameter{hovered} { parameter.startHover(); }
    ~HoverGesture() { parameter.finishHover(); }
    HoverGesture(const HoverGesture&) = delete;
    HoverGesture& operator=(const HoverGesture&) = delete;

private:
    Parameter& parameter;
};

/// A listener is attached. Another thread may call it from the moment this is constructed until the
/// destructor returns, so construct this after everything the listener touches, and destroy it first.
class ParameterSubscription {
public:
    ParameterSubscription(Parameter& watched, IParameterListener& watcher)
        : parameter{&watched}, listener{&watcher} {
        parameter->attachListener(*listener);
    }

    ParameterSubscription(ParameterSubscription&& other) noexcept
        : parameter{std::exchange(other.parameter, nullptr)}, listener{other.listener} {}

    ~ParameterSubscription() {
        if (parameter != nullptr)
            parameter->detachListener(*listener);
    }

private:
    Parameter* parameter;
    IParameterListener* listener;
};

} // namespace zandrel
