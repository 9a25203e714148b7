#pragma once

#include <cstdint>
#include <string_view>

namespace zandrel {

/// How a plug-in describes itself to hosts. The texts must outlive it; the codes are four-character codes.
struct PlugInIdentity {
    std::string_view vendorName;
    std::uint32_t vendorCode = 0;
    std::string_view supportEmail;
    std::string_view productName;
    std::string_view homepage;
    std::uint32_t productCode = 0;
    int versionMajor = 0;
    int versionMinor = 0;
    int versionPatch = 0;
    bool hasEditor = false;
    bool isInstrument = false;
    bool takesMidiInput = false;
    bool givesMidiOutput = false;
    int kindCode = 0;
    std::string_view vstBundleId;
    std::string_view audioUnitBundleId;
    std::string_view aaxBundleId;

    constexpr std::uint32_t versionWord() const {
        return static_cast<std::uint32_t>(versionMajor << 16 | versionMinor << 8 | versionPatch);
    }
};

/// One legal channel configuration.
struct IoLayout {
    int inputCount = 0;
    int outputCount = 0;

    bool operator==(const IoLayout&) const = default;
};

} // namespace zandrel
