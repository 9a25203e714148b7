/// The part of an effect-parameters object that holds the host's facilities from its initialisation
/// to its shutdown. Both come on the host's user-interface thread.
#pragma once

#include "zandrel/aax/host_wrappers.h"
#include "zandrel/aax/plugin_tables.h"

#include <optional>

namespace zandrel::aax {

struct HostFacilities {
    explicit HostFacilities(HostObject* host) : controller{host}, automation{host}, transport{host} {}

    AAX_VController controller;
    AAX_VAutomationDelegate automation;
    AAX_VTransport transport;
};

class AAX_CEffectParameters : public AAX_IEffectParameters {
public:
    Result initialise(HostObject* host) final {
        if (host == nullptr)
            return Result::missingArgument;
        initialiseEffect(hostFacilities.emplace(host));
        return Result::ok;
    }

    Result uninitialise() final {
        if (hostFacilities)
            shutDownEffect(*hostFacilities);
        hostFacilities.reset();
        return Result::ok;
    }

protected:
    const std::optional<HostFacilities>& facilities() const { return hostFacilities; }

private:
    virtual void initialiseEffect(const HostFacilities& host) = 0;
    virtual void shutDownEffect(const HostFacilities& host) = 0;

    std::optional<HostFacilities> hostFacilities;
};

} // namespace zandrel::aax
