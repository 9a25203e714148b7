/// The identifiers by which an object is asked for its interfaces. The values are our own, so a
/// build for a real host replaces this file. Each version of an interface extends the one before it.
#pragma once

#include "zandrel/core/binary.h"

namespace zandrel::aax {

struct InterfaceId {
    constexpr InterfaceId(std::string_view familyCode, std::uint32_t familyVersion)
        : family{fourCharacterCode(familyCode)}, version{familyVersion} {}

    bool operator==(const InterfaceId&) const = default;

    std::uint32_t family;
    std::uint32_t version;
    std::uint64_t issuer = 0x5A616E6472656C21;
};

namespace ids {

// Offered by the plug-in.
inline constexpr InterfaceId unknown{"Unkn", 1};
inline constexpr InterfaceId effectParameters1{"Parm", 1};
inline constexpr InterfaceId effectParameters2{"Parm", 2};
inline constexpr InterfaceId effectParameters3{"Parm", 3};
inline constexpr InterfaceId adapter{"Adpt", 1};
inline constexpr InterfaceId effectGui{"Edit", 1};

// Offered by the host.
inline constexpr InterfaceId automation{"Auto", 1};
inline constexpr InterfaceId collection{"Coll", 1};
inline constexpr InterfaceId controller1{"Ctrl", 1};
inline constexpr InterfaceId controller2{"Ctrl", 2};
inline constexpr InterfaceId controller3{"Ctrl", 3};
inline constexpr InterfaceId hostServices1{"Serv", 1};
inline constexpr InterfaceId hostServices2{"Serv", 2};
inline constexpr InterfaceId objectFactory{"Make", 1};
inline constexpr InterfaceId transport1{"Tran", 1};
inline constexpr InterfaceId transport2{"Tran", 2};
inline constexpr InterfaceId viewContainer1{"View", 1};
inline constexpr InterfaceId viewContainer2{"View", 2};

// Offered by what the host's factory makes.
inline constexpr InterfaceId componentDescriptor1{"Comp", 1};
inline constexpr InterfaceId componentDescriptor2{"Comp", 2};
inline constexpr InterfaceId componentDescriptor3{"Comp", 3};
inline constexpr InterfaceId effectDescriptor1{"Efct", 1};
inline constexpr InterfaceId effectDescriptor2{"Efct", 2};
inline constexpr InterfaceId propertyMap1{"Prop", 1};
inline constexpr InterfaceId propertyMap2{"Prop", 2};
inline constexpr InterfaceId propertyMap3{"Prop", 3};

} // namespace ids
} // namespace zandrel::aax
