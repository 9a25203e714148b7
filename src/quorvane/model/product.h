/// Who the product is, and its fixed limits.
#pragma once

#include "zandrel/client/identity.h"
#include "zandrel/core/binary.h"

namespace quorvane {

inline constexpr zandrel::PlugInIdentity productIdentity{
    .vendorName = "Halvorn Audio",
    .vendorCode = zandrel::fourCharacterCode("Hlvn"),
    .supportEmail = "support@halvorn.example",
    .productName = "Quorvane",
    .homepage = "https://halvorn.example/quorvane",
    .productCode = zandrel::fourCharacterCode("@s41"),
    .versionMajor = 1,
    .versionMinor = 4,
    .versionPatch = 0,
    .hasEditor = true,
    .isInstrument = false,
    .takesMidiInput = true,
    .givesMidiOutput = false,
    .kindCode = 3,
    .vstBundleId = "example.halvorn.vst.Quorvane",
    .audioUnitBundleId = "example.halvorn.audiounit.Quorvane",
    .aaxBundleId = "example.halvorn.aax.Quorvane",
};

/// The most frames that are processed at once; parameters are read once for each chunk.
constexpr int maxChunkFrames = 128;

constexpr float tailSeconds = 2.5f;

} // namespace quorvane
