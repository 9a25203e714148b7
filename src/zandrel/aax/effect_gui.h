/// The part of a GUI object that holds the host's facilities and the plug-in's effect-parameters
/// object from its initialisation to its shutdown. User-interface thread.
#pragma once

#include "zandrel/aax/host_wrappers.h"
#include "zandrel/aax/plugin_tables.h"

#include <optional>

namespace zandrel::aax {

class AAX_CEffectGUI : public AAX_IEffectGUI {
public:
    Result initialise(HostObject* host) final {
        if (host == nullptr)
            return Result::missingArgument;
        controller.emplace(host);
        parameters = HostReference{host, ids::effectParameters1};
        transport.emplace(host);
        return Result::ok;
    }

    Result uninitialise() final {
        parameters = {};
        controller.reset();
        transport.reset();
        return Result::ok;
    }

protected:
    /// Null while the object is not initialised, and when the host did not hand it over.
    HostObject* effectParameters() const { return parameters.get(); }

private:
    std::optional<AAX_VController> controller;
    HostReference parameters;
    std::optional<AAX_VTransport> transport;
};

} // namespace zandrel::aax
