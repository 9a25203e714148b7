#include "zandrel/aax/host_reference.h"

namespace zandrel::aax {
namespace {

// Every counted interface begins with these three.
constexpr int queryMethod = 0;
constexpr int addReferenceMethod = 1;
constexpr int releaseMethod = 2;

constexpr int factoryCreateMethod = 3;

} // namespace

HostReference HostReference::share(HostObject* object) {
    if (object != nullptr)
        object->call<std::uint32_t>(addReferenceMethod);
    return HostReference{object};
}

HostReference HostReference::query(HostObject* object, const InterfaceId& id) {
    return obtain(object, queryMethod, id);
}

HostReference HostReference::create(HostObject* host, const InterfaceId& id) {
    return obtain(query(host, ids::objectFactory).get(), factoryCreateMethod, id);
}

HostReference HostReference::obtain(HostObject* source, int position, const InterfaceId& id) {
    void* found = nullptr;
    if (source == nullptr || source->call<Result>(position, &id, &found) != Result::ok)
        return {};
    return HostReference{static_cast<HostObject*>(found)};
}

void HostReference::Releaser::operator()(HostObject* object) const {
    object->call<std::uint32_t>(releaseMethod);
}

} // namespace zandrel::aax
