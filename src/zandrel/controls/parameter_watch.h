/// The parameters that one listener follows, to be attached and detached all together. Editor's thread.
#pragma once

#include "zandrel/client/parameter_scopes.h"

#include <vector>

namespace zandrel {

class ParameterWatch {
public:
    explicit ParameterWatch(IParameterListener& watcher) : listener{watcher} {}

    /// The listener hears of it at once if the watch has started, and otherwise from `start` on.
    void add(Parameter& parameter);
    void start();

    /// When this returns, no thread is inside the listener and none will enter it.
    void stop();

private:
    IParameterListener& listener;
    bool started = false;
    GrowArray<Parameter*> parameters;
    std::vector<ParameterSubscription> subscriptions;
};

} // namespace zandrel
