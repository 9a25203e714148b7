/*
 * Registers a component's processing procedures with the host, whichever versions of the
 * descriptor interface it has. With the third interface one call hands over the whole map. With
 * only the first, the map is taken apart here: each kind it selects is registered by its own call,
 * and the identifiers are gathered in a local list that reaches the caller only when all has
 * succeeded.
 */
#include "zandrel/aax/component_descriptor.h"

#include <algorithm>
#include <array>

namespace zandrel::aax {
namespace {

constexpr int addProcessProcedureMethod = 20;

const void* optionalPointer(const AAX_VPropertyMap& properties, PropertyId id) {
    return properties.pointerProperty(id).value_or(nullptr);
}

// Only an absent property is fatal; a null that was stored as the pointer is passed on. The
// dereference relies on fatal not returning.
const void* requiredPointer(const AAX_VPropertyMap& properties, PropertyId id) {
    const auto pointer = properties.pointerProperty(id);
    if (!pointer)
        fatal("a process procedure is described without a pointer that it needs");
    return *pointer;
}

} // namespace

AAX_VPropertyMap& AAX_VComponentDescriptor::copyPropertyMap(const AAX_VPropertyMap& source) {
    AAX_VPropertyMap& copy = makePropertyMap();
    copy.copyFrom(source);
    return copy;
}

Result AAX_VComponentDescriptor::addProcessProcedure(const AAX_VPropertyMap& properties,
                                                     std::span<std::int32_t> identifiers) {
    // The third interface is asked of the first, so when both are missing the call below answers
    // unavailable.
    if (first && !third)
        return registerEachKind(properties, identifiers);
    return third.forward(addProcessProcedureMethod, Result::unavailable, properties.hostInterface(),
                         identifiers.data(), static_cast<std::int32_t>(identifiers.size()));
}

/// What a newer host does by itself.
Result AAX_VComponentDescriptor::registerEachKind(const AAX_VPropertyMap& properties,
                                                  std::span<std::int32_t> identifiers) {
    std::array<std::int32_t, 3> list{}; // One of each kind, and the closing 0.
    std::size_t count = 0;
    Result result = Result::ok;
    // Either property selects the first kind, and a map with both still registers it once.
    if (properties.integerProperty(PropertyId::firstKind) ||
        properties.integerProperty(PropertyId::firstKindAlternative))
        result = addFirstKind(properties, list[count++]);
    // Skipped after a failure, so the first error is the one reported.
    if (result == Result::ok && properties.integerProperty(PropertyId::secondKind))
        result = addSecondKind(properties, list[count++]);

    if (result != Result::ok)
        return result;
    // The closing 0 needs a place too: with both kinds count is 2 and the caller must offer 3
    // places, while a map that selects neither needs 1 and yields just the 0.
    if (identifiers.size() <= count)
        return Result::arrayTooShort;
    std::copy_n(list.begin(), count + 1, identifiers.begin());
    return Result::ok;
}

Result AAX_VComponentDescriptor::addFirstKind(const AAX_VPropertyMap& properties, std::int32_t& identifier) {
    const AAX_VPropertyMap* shown = &properties;
    // The marker is kept from the host by removing it from a copy, because the caller's map is
    // const. The copy belongs to this descriptor and so outlives the call.
    if (properties.integerProperty(PropertyId::notForFirstKind)) {
        AAX_VPropertyMap& copy = copyPropertyMap(properties);
        copy.removeProperty(PropertyId::notForFirstKind);
        shown = &copy;
    }
    // The pointers are read from the caller's map even when the host is shown the copy.
    return registerFirstKind(*shown, requiredPointer(properties, PropertyId::firstKindPointer1),
                             optionalPointer(properties, PropertyId::firstKindPointer2),
                             optionalPointer(properties, PropertyId::firstKindPointer3), &identifier);
}

Result AAX_VComponentDescriptor::addSecondKind(const AAX_VPropertyMap& properties,
                                               std::int32_t& identifier) const {
    return registerSecondKind(properties, requiredPointer(properties, PropertyId::secondKindPointer1),
                              requiredPointer(properties, PropertyId::secondKindPointer2),
                              optionalPointer(properties, PropertyId::secondKindPointer3),
                              optionalPointer(properties, PropertyId::secondKindPointer4), &identifier);
}

} // namespace zandrel::aax
