/*
 * Stores and fetches properties through numbered calls on the host's map. Pointers go through
 * `third`; without it, those of the process procedures stay in `localPointers`, where
 * `pointerProperty` looks first. `copyFrom` reads through the same methods, so it carries over
 * pointers from either place.
 */
#include "zandrel/aax/property_map.h"

namespace zandrel::aax {
namespace {

constexpr int readIntegerMethod = 3;
constexpr int writePointerMethod = 8;
constexpr int readPointerMethod = 9;

bool isProcedurePointer(PropertyId id) {
    return id >= PropertyId::firstKindPointer1 && id <= PropertyId::secondKindPointer4;
}

template <typename Value>
std::optional<Value> readProperty(const HostReference& map, int method, PropertyId id) {
    // A zero answer, which is also the fallback, means absent, so a stored 0 or null still counts
    // as present.
    Value value{};
    const bool isPresent = map.forward(method, 0, id, &value) != 0;
    return isPresent ? std::optional{value} : std::nullopt;
}

} // namespace

std::optional<std::int32_t> AAX_VPropertyMap::integerProperty(PropertyId id) const {
    return readProperty<std::int32_t>(first, readIntegerMethod, id);
}

std::optional<const void*> AAX_VPropertyMap::pointerProperty(PropertyId id) const {
    if (const auto* const local = localPointers.find(id))
        return *local;
    return readProperty<const void*>(third, readPointerMethod, id);
}

Result AAX_VPropertyMap::setPointerProperty(PropertyId id, const void* pointer) {
    // Without `third` this forwards nothing and answers `unsupported`.
    if (third || !isProcedurePointer(id))
        return third.forward(writePointerMethod, Result::unsupported, id, pointer);
    // The assignment lets a later pointer replace an earlier one under the same id.
    localPointers.insert(id, pointer).node->value = pointer;
    return Result::ok;
}

void AAX_VPropertyMap::copyFrom(const AAX_VPropertyMap& source) {
    for (auto id = PropertyId::lowest; id <= PropertyId::highest; id = PropertyId{static_cast<int>(id) + 1}) {
        if (const auto integer = source.integerProperty(id))
            setIntegerProperty(id, *integer);
        else if (const auto pointer = source.pointerProperty(id))
            setPointerProperty(id, *pointer);
    }
}

} // namespace zandrel::aax
