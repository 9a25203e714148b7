#include "zandrel/aax/host_reference.h"

namespace zandrel::aax {
namespace {

// Every counted interface begins with these three.
constexpr int queryMethod = 0;
constexpr int addReferenceMethod = 1;
constexpr int releaseMethod = 2;

constexpr int factoryCreateMethod = 3;

/// What the method at `position` hands out with a reference added, or null.
HostObject* obtain(HostObject* source, int position, const InterfaceId& id) {
    void* found = nullptr;
    if (source == nullptr || source->call<Result>(position, &id, &found) != Result::ok)
        return nullptr;
    return static_cast<HostObject*>(found);
}

} // namespace

HostReference::HostReference(HostObject* object, const InterfaceId& id)
    : held{obtain(object, queryMethod, id)} {}

HostReference HostReference::share(HostObject* object) {
    if (object != nullptr)
        object->call<std::uint32_t>(addReferenceMethod);
    return HostReference{object};
}

HostReference HostReference::create(HostObject* host, const InterfaceId& id) {
    const HostReference factory{host, ids::objectFactory};
    return HostReference{obtain(factory.get(), factoryCreateMethod, id)};
}

void HostReference::Releaser::operator()(HostObject* object) const {
    object->call<std::uint32_t>(releaseMethod);
}

} // namespace zandrel::aax
