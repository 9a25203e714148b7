/*
 * Counts references and answers interface requests for an object that stands alone or inside an
 * aggregator. Its offered tables call `delegate`, whereas `privateUnknown` always leads to the
 * object's own count.
 */
#include "zandrel/aax/unknown.h"

#include "zandrel/core/memory.h"

namespace zandrel::aax {
namespace {

constinit std::atomic<int> liveObjects = 0;

} // namespace

CACFUnknown::CACFUnknown(IUnknown* aggregator)
    : delegate{aggregator != nullptr ? *aggregator : privateUnknown} {
    ++liveObjects;
}

CACFUnknown::~CACFUnknown() {
    --liveObjects;
}

Result CACFUnknown::queryInterface(const InterfaceId* id, void** found) {
    if (id == nullptr || found == nullptr)
        return answer(found, nullptr, Result::missingArgument);
    IUnknown* const offered = *id == ids::unknown ? &privateUnknown : findInterface(*id);
    if (offered == nullptr)
        return answer(found, nullptr, Result::noSuchInterface);
    // Counting through the offered interface charges the aggregator for an aggregated object's
    // table, but this object for `privateUnknown`.
    offered->addReference();
    return answer(found, offered);
}

std::uint32_t CACFUnknown::addReference() {
    return ++referenceCount;
}

std::uint32_t CACFUnknown::release() {
    // Only the thread whose own decrement gives 0 may delete.
    const std::uint32_t remaining = --referenceCount;
    if (remaining == 0)
        heapDelete(this);
    return remaining;
}

int CACFUnknown::liveObjectCount() {
    return liveObjects;
}

} // namespace zandrel::aax
