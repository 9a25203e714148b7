/*
 * Keeps its list of parameters when stopped and holds a subscription for each only while started,
 * so a later start attaches the same ones again.
 */
#include "zandrel/controls/parameter_watch.h"

namespace zandrel {

void ParameterWatch::add(Parameter& parameter) {
    parameters.append(&parameter);
    if (started)
        subscriptions.emplace_back(parameter, listener);
}

void ParameterWatch::start() {
    started = true;
    for (Parameter* parameter : parameters)
        subscriptions.emplace_back(*parameter, listener);
}

void ParameterWatch::stop() {
    started = false;
    subscriptions.clear();
}

} // namespace zandrel
