/// Integers and pointers under numbered properties, kept by the host. For a host that cannot keep
/// pointers, the map itself keeps those of the process procedures. One thread at a time.
#pragma once

#include "zandrel/aax/host_reference.h"
#include "zandrel/core/map.h"

#include <optional>

namespace zandrel::aax {

/// The host defines many more. These are the ones that describe the two kinds of process procedure.
enum class PropertyId : std::int32_t {
    lowest = 10,
    firstKind = 13,
    firstKindAlternative = 14,
    secondKind = 15,
    firstKindPointer1 = 36,
    firstKindPointer2 = 37,
    firstKindPointer3 = 38,
    secondKindPointer1 = 39,
    secondKindPointer2 = 40,
    secondKindPointer3 = 41,
    secondKindPointer4 = 42,
    notForFirstKind = 54,
    highest = 401,
};

class AAX_VPropertyMap {
public:
    /// Has the host's factory make an empty map. The wrapper works, as far as it can, without one.
    explicit AAX_VPropertyMap(HostObject* host) : first{HostReference::create(host, ids::propertyMap1)} {}

    std::optional<std::int32_t> integerProperty(PropertyId id) const;
    std::optional<const void*> pointerProperty(PropertyId id) const;
    Result setIntegerProperty(PropertyId id, std::int32_t value) {
        return first.forward(4, Result::unavailable, id, value);
    }
    Result setPointerProperty(PropertyId id, const void* pointer);
    Result method5(PropertyId id, const void* pointer) { return setPointerProperty(id, pointer); }
    Result removeProperty(PropertyId id) { return first.forward(5, Result::unavailable, id); }
    Result method7(auto... args) const { return second.forward(6, Result::unsupported, args...); }
    std::int32_t method8(auto... args) const { return second.forward(7, 0, args...); }

    /// The most capable interface of the host's map; null when there is none.
    HostObject* hostInterface() const { return (third ? third : second ? second : first).get(); }

    /// Takes over every property from `lowest` to `highest`; an integer wins over a pointer.
    void copyFrom(const AAX_VPropertyMap& source);

private:
    HostReference first;
    HostReference second{first.get(), ids::propertyMap2};
    HostReference third{first.get(), ids::propertyMap3};
    Map<PropertyId, const void*> localPointers;
};

} // namespace zandrel::aax
