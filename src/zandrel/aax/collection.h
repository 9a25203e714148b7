/// Describes a plug-in to the host: a collection of effects, each made of components. What a wrapper
/// makes lives as long as that wrapper. The rows read as those of host_wrappers.h. One thread at a time.
#pragma once

#include "zandrel/aax/component_descriptor.h"

namespace zandrel::aax {

// Stands for one effect. The host's descriptor behind it is created together with the wrapper, is
// filled in through the rows below, and is then handed over by AAX_VCollection::addEffect.
class AAX_VEffectDescriptor {
public:
    explicit AAX_VEffectDescriptor(HostObject* hostObject) : host{HostReference::share(hostObject)} {}

    // Null when the host's factory gave no descriptor. The pointer is lent, and the wrapper keeps
    // the reference.
    HostObject* hostDescriptor() const { return first.get(); }

    // Takes no place in the host's table, since the wrapper makes the component itself. That is
    // why numbers and positions drift apart: method6 is at position 7, and after makePropertyMap
    // method8 is at position 8.
    AAX_VComponentDescriptor& makeComponentDescriptor() { return components.make(host); }
    // The host receives the component's own host object, not the wrapper around it.
    Result addComponent(const AAX_VComponentDescriptor& component, auto... args) const {
        return first.forward(3, Result::unavailable, component.hostDescriptor(), args...);
    }
    Result method3(auto... args) const { return first.forward(4, Result::unavailable, args...); }
    Result method4(auto... args) const { return first.forward(5, Result::unavailable, args...); }
    Result method5(auto... args) const { return first.forward(6, Result::unavailable, args...); }
    Result method6(auto... args) const { return first.forward(7, Result::unavailable, args...); }
    AAX_VPropertyMap& makePropertyMap() { return propertyMaps.make(host); }
    Result method8(const AAX_VPropertyMap& properties, auto... args) const {
        return first.forward(8, Result::unavailable, properties.hostInterface(), args...);
    }
    Result method9(auto... args) const { return first.forward(9, Result::unavailable, args...); }
    Result method10(const AAX_VPropertyMap& properties, auto... args) const {
        return first.forward(10, Result::unavailable, properties.hostInterface(), args...);
    }
    // Position 11 follows directly on the 10 that the first interface ends with here. A host with
    // only the first interface gives unsupported, not unavailable.
    Result method11(auto... args) const { return second.forward(11, Result::unsupported, args...); }

private:
    HostReference host;
    // These members depend on their order: the host must be held before the factory can be asked,
    // and the second interface is asked of the object just created.
    HostReference first = HostReference::create(host.get(), ids::effectDescriptor1);
    HostReference second{first.get(), ids::effectDescriptor2};
    WrapperSet<AAX_VComponentDescriptor> components;
    WrapperSet<AAX_VPropertyMap> propertyMaps;
};

// The root of the description. Effects and property maps made here stay with it, so it must
// outlive the references that its make methods return.
class AAX_VCollection {
public:
    explicit AAX_VCollection(HostObject* hostObject) : host{HostReference::share(hostObject)} {}

    AAX_VEffectDescriptor& makeEffectDescriptor() { return effects.make(host); }
    // A null effect gets the same answer as a missing collection, without a call to the host.
    Result addEffect(const AAX_VEffectDescriptor* effect, auto... args) const {
        return effect == nullptr
                   ? Result::unavailable
                   : collection.forward(7, Result::unavailable, effect->hostDescriptor(), args...);
    }
    Result method3(auto... args) const { return collection.forward(8, Result::unavailable, args...); }
    Result method4(auto... args) const { return collection.forward(9, Result::unavailable, args...); }
    Result method5(auto... args) const { return collection.forward(10, Result::unavailable, args...); }
    AAX_VPropertyMap& makePropertyMap() { return propertyMaps.make(host); }
    Result method7(const AAX_VPropertyMap& properties, auto... args) const {
        return collection.forward(11, Result::unavailable, properties.hostInterface(), args...);
    }

private:
    HostReference host;
    // Asked of the host object itself rather than created, so what is added goes to the collection
    // that the host passed in.
    HostReference collection{host.get(), ids::collection};
    WrapperSet<AAX_VEffectDescriptor> effects;
    WrapperSet<AAX_VPropertyMap> propertyMaps;
};

} // namespace zandrel::aax
