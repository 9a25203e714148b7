/// Reads presets from a bank in the FXB format. The bytes may be hostile.
#pragma once

#include "zandrel/client/preset_bank.h"

namespace zandrel {

namespace fxb {

constexpr std::uint32_t chunkMagic = fourCharacterCode("CcnK");
constexpr std::uint32_t bankMagic = fourCharacterCode("FxBk");
constexpr std::uint32_t programMagic = fourCharacterCode("FxCk");
constexpr std::uint32_t formatVersion = 1;
constexpr std::size_t reservedBytes = 128;
constexpr std::size_t programNameBytes = 28;

} // namespace fxb

struct FxbPresets {
    /// After a failure, those that were read before it.
    std::vector<Preset> presets;
    bool failed = false;
};

constexpr int allPresets = -1;

/// The bank must be that of `productCode` and yield at least one preset. Parameters for which a
/// program has no value keep their defaults.
FxbPresets presetsFromFxbBank(ByteView bank, std::uint32_t productCode, const ParameterList& parameters,
                              int maxPresets = allPresets);

} // namespace zandrel
