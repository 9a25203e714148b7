/// Describes one processing component to the host. The rows read as those of host_wrappers.h.
/// One thread at a time.
#pragma once

#include "zandrel/aax/property_map.h"
#include "zandrel/aax/wrapper_set.h"

#include <span>

namespace zandrel::aax {

// Stands for one component. The first interface serves positions 3 to 18, the second 19 and the
// third 20, so a host with only the first can still take both kinds of procedure.
class AAX_VComponentDescriptor {
public:
    explicit AAX_VComponentDescriptor(HostObject* hostObject) : host{HostReference::share(hostObject)} {}

    // Null when the host's factory gave no descriptor. AAX_VEffectDescriptor::addComponent passes
    // this on.
    HostObject* hostDescriptor() const { return first.get(); }

    // The types of the arguments become the signature of the host's method, so a caller must pass
    // exactly the types that the method takes. Nothing converts an int to a wider integer or a
    // float on the way.
    Result method1(auto... args) const { return first.forward(3, Result::unavailable, args...); }
    Result method2(auto... args) const { return first.forward(5, Result::unavailable, args...); }
    Result method3(auto... args) const { return first.forward(6, Result::unavailable, args...); }
    Result method4(auto... args) const { return first.forward(7, Result::unavailable, args...); }
    Result method5(auto... args) const { return first.forward(8, Result::unavailable, args...); }
    Result method6(auto... args) const { return first.forward(9, Result::unavailable, args...); }
    Result method7(auto... args) const { return first.forward(10, Result::unavailable, args...); }
    Result method8(auto... args) const { return first.forward(11, Result::unavailable, args...); }
    Result method9(auto... args) const { return first.forward(12, Result::unavailable, args...); }
    Result method10(auto... args) const { return first.forward(13, Result::unavailable, args...); }
    // From here on the numbers no longer follow the table: this row is at 19, the next at 14, and
    // method15 is at 4. Go by the position when adding or changing a row.
    Result method11(auto... args) const { return second.forward(19, Result::unsupported, args...); }
    Result method12(auto... args) const { return first.forward(14, Result::unavailable, args...); }
    Result method13(auto... args) const { return first.forward(18, Result::unavailable, args...); }
    Result method14(auto... args) const { return first.forward(15, Result::unavailable, args...); }
    Result method15(auto... args) const { return first.forward(4, Result::unavailable, args...); }

    /// Both maps live as long as this descriptor.
    AAX_VPropertyMap& makePropertyMap() { return propertyMaps.make(host); }
    // Makes an empty place in this descriptor's set first and then fills it from the source, which
    // stays unchanged. Each call adds another map that is kept until the descriptor goes.
    AAX_VPropertyMap& copyPropertyMap(const AAX_VPropertyMap& source);

    // The host gets the map's own interface as the first argument, then the rest in the order
    // given. The callers pass procedure pointers as const void* and, last, the address for the
    // identifier.
    Result registerFirstKind(const AAX_VPropertyMap& properties, auto... args) const {
        return first.forward(16, Result::unavailable, properties.hostInterface(), args...);
    }
    Result registerSecondKind(const AAX_VPropertyMap& properties, auto... args) const {
        return first.forward(17, Result::unavailable, properties.hostInterface(), args...);
    }

    /// Registers the procedures that the map describes and lists their identifiers, followed by a 0.
    /// A map that selects a kind must hold that kind's required pointers.
    Result addProcessProcedure(const AAX_VPropertyMap& properties, std::span<std::int32_t> identifiers);

private:
    // The path for a host without the third interface. It writes to the caller's identifiers only
    // on success.
    Result registerEachKind(const AAX_VPropertyMap& properties, std::span<std::int32_t> identifiers);
    // Not const, unlike its neighbour for the second kind, because it may have to add a copied map
    // to the set.
    Result addFirstKind(const AAX_VPropertyMap& properties, std::int32_t& identifier);
    Result addSecondKind(const AAX_VPropertyMap& properties, std::int32_t& identifier) const;

    HostReference host;
    // Created anew for each descriptor, and declared after the host and before the two interfaces
    // that are asked of it. Changing this order would use a member before it is set.
    HostReference first = HostReference::create(host.get(), ids::componentDescriptor1);
    HostReference second{first.get(), ids::componentDescriptor2};
    HostReference third{first.get(), ids::componentDescriptor3};
    WrapperSet<AAX_VPropertyMap> propertyMaps;
};

} // namespace zandrel::aax
