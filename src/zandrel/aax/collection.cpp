/*
 * Sets up the two describing wrappers from a host object: the collection is an interface of that
 * object, while an effect descriptor is a new object from its factory.
 */
#include "zandrel/aax/collection.h"

namespace zandrel::aax {

AAX_VEffectDescriptor::AAX_VEffectDescriptor(HostObject* hostObject)
    : host{HostReference::share(hostObject)}, first{HostReference::create(hostObject,
                                                                          ids::effectDescriptor1)},
      second{HostReference::query(first.get(), ids::effectDescriptor2)} {}

AAX_VCollection::AAX_VCollection(HostObject* hostObject)
    : host{HostReference::share(hostObject)}, collection{HostReference::query(hostObject, ids::collection)} {}

} // namespace zandrel::aax
