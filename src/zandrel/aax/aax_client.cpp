#include "zandrel/aax/aax_client.h"

#include "zandrel/aax/parameter_id.h"

namespace zandrel::aax {
namespace {

/// The type of notification that is answered with the adapter itself.
constexpr std::int32_t adapterRequest = 7;

/// False for NaN, and for a rate at which counts of frames could overflow.
bool isUsableSampleRate(float hertz) {
    return hertz > 0.0f && hertz < static_cast<float>(INT32_MAX);
}

} // namespace

AAXClient::AAXClient(Owned<Client> driven) : ownClient{std::move(driven)} {
    ownClient->attachHostCommand(hostCommand);
    for (const auto& parameter : ownClient->parameters())
        subscriptions.emplace_back(*parameter, listener);
}

void AAXClient::initialiseEffect(const HostFacilities& host) {
    initialised = true;
    masterBypass.storeNormalized(0);
    for (const auto& parameter : ownClient->parameters())
        host.automation.announceParameter(ParameterId{parameter->paramIndex()}.text());

    float sampleRate = 0.0f;
    if (host.controller.readSampleRate(&sampleRate) == Result::ok && isUsableSampleRate(sampleRate))
        host.controller.reportLatency(ownClient->latencyFrames(sampleRate));
}

void AAXClient::shutDownEffect(const HostFacilities& host) {
    for (const auto& parameter : ownClient->parameters())
        host.automation.withdrawParameter(ParameterId{parameter->paramIndex()}.text());
}

Result AAXClient::notify(std::int32_t type, void** out) {
    notified = true;
    return type == adapterRequest ? answer(out, this) : Result::ok;
}

} // namespace zandrel::aax
