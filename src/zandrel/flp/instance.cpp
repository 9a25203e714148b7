/*
 * Creates the adapter that FL Studio drives, and supplies the method table through which the host
 * reaches it. Table entries that do work cast the host's pointer back to the adapter and forward
 * the call, some of them with a floating-point guard around it. The table goes to the adapter at
 * construction, and the host's calls arrive through it until `destroy` frees the object.
 */
#include "zandrel/flp/instance.h"

#include "zandrel/core/float_environment_guard.h"
#include "zandrel/flp/flp_client.h"

namespace zandrel::flp {
namespace {

/// Calls a method of the adapter in the floating-point environment that the host has set.
template <auto method, typename... Arguments>
auto direct(TFruityPlug* plug, Arguments... arguments) noexcept {
    // The cast holds only for objects made by `createInstance`. As the wrapper is noexcept, an
    // exception ends the process instead of unwinding into the host.
    return (static_cast<FLPCLient*>(plug)->*method)(arguments...);
}

/// Calls a method of the adapter in our own floating-point environment.
template <auto method, typename... Arguments>
auto guarded(TFruityPlug* plug, Arguments... arguments) noexcept {
    // Must stay a named local: a temporary would be gone before the call below.
    const FloatEnvironmentGuard guard;
    return direct<method>(plug, arguments...);
}

void doNothing(TFruityPlug*) {}

std::intptr_t answerZero(TFruityPlug*) {
    return 0;
}

// Initializers must keep the order of the fields in `Methods`. Release and kill share `stopVoice`,
// so both end a voice in the same way.
constexpr TFruityPlug::Methods methodTable{
    .destroy = [](TFruityPlug* plug) noexcept { heapDelete(static_cast<FLPCLient*>(plug)); },
    .dispatch = guarded<&FLPCLient::dispatch>,
    .idle = doNothing,
    .exchangeState = guarded<&FLPCLient::exchangeState>,
    .writeName = guarded<&FLPCLient::writeName>,
    .hostEvent = direct<&FLPCLient::hostEvent>,
    .accessParameter = guarded<&FLPCLient::accessParameter>,
    .renderEffect = guarded<&FLPCLient::renderEffect>,
    .renderGenerator = guarded<&FLPCLient::renderGenerator>,
    .startVoice = direct<&FLPCLient::startVoice>,
    .releaseVoice = direct<&FLPCLient::stopVoice>,
    .killVoice = direct<&FLPCLient::stopVoice>,
    .Voice_ProcessEvent = direct<&FLPCLient::Voice_ProcessEvent>,
    .ignoredQuery = answerZero,
    .ignoredNotices = {doNothing, doNothing},
    .receiveMidi = direct<&FLPCLient::receiveMidi>,
    .ignoredLateNotice = doNothing,
    .ignoredLateQuery = answerZero,
    .ignoredLastNotice = doNothing,
    .destructor = [](TFruityPlug* plug) noexcept { std::destroy_at(static_cast<FLPCLient*>(plug)); },
};

} // namespace

TFruityPlug* createInstance(TFruityPlugHost* host, std::intptr_t hostTag,
                            const std::function<Owned<Client>()>& makeClient) noexcept {
    if (host == nullptr)
        return nullptr;
    // Declared first, so that it also covers `makeClient` and the adapter's constructor.
    const FloatEnvironmentGuard guard;
    Owned<FLPCLient> adapter = heapNew<FLPCLient>(methodTable, *host, hostTag, makeClient());
    // Without a usable layout, `adapter` still owns the object and deletes it on return. `release`
    // passes ownership to the host.
    return adapter->hasUsableLayout() ? adapter.release() : nullptr;
}

} // namespace zandrel::flp
