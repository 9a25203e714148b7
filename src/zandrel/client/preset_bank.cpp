/*
 * Turns the parameters into a saved state and back, and loads presets into them. A value is tied
 * to its parameter by list position alone, so reordering the list changes what existing states
 * mean. Both ways in go through `applyHostValue`, so a parameter that the user is editing keeps
 * its own value.
 */
#include "zandrel/client/preset_bank.h"

#include <bit>

namespace zandrel {
namespace {

// A chunk is the big-endian magic, then little-endian words: format version, a reserved word,
// plug-in version, current preset, number of values, and the normalized values as floats.
constexpr std::uint32_t chunkMagic = 0x0B20BA92;
constexpr std::int32_t formatVersion = 0;
constexpr std::uint32_t reservedWord = 0;

std::int32_t takeInteger(ByteCursor& cursor) {
    return static_cast<std::int32_t>(cursor.takeLittleEndian32());
}

} // namespace

Preset presetFromDefaults(const ParameterList& parameters) {
    Preset preset{.name = "Default"};
    for (const auto& parameter : parameters)
        preset.normalizedValues.push_back(static_cast<float>(parameter->normalizedDefault()));
    return preset;
}

PresetBank::PresetBank(std::vector<Preset> contents, const ParameterList& controlled,
                       const PlugInIdentity& identity)
    : presetList{std::move(contents)}, parameters{controlled}, plugInVersion{identity.versionWord()} {}

void PresetBank::apply(const Preset& preset) {
    const std::vector<float>& values = preset.normalizedValues;
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i]->applyHostValue(i < values.size() ? values[i] : parameters[i]->normalizedDefault());
}

// Six words precede the values, so three parameters make a chunk of 24 + 3 * 4 = 36 bytes.
void PresetBank::writeStateChunk(Bytes& bytes) const {
    appendBigEndian32(bytes, chunkMagic);
    appendLittleEndian32(bytes, formatVersion);
    appendLittleEndian32(bytes, reservedWord);
    appendLittleEndian32(bytes, plugInVersion);
    appendLittleEndian32(bytes, current);
    appendLittleEndian32(bytes, parameters.size());
    for (const auto& parameter : parameters)
        appendLittleEndian32(bytes,
                             std::bit_cast<std::uint32_t>(static_cast<float>(parameter->normalizedValue())));
}

bool PresetBank::readStateChunk(ByteView bytes) {
    ByteCursor cursor{bytes};
    cursor.require(cursor.takeBigEndian32() == chunkMagic);
    cursor.require(takeInteger(cursor) <= formatVersion);
    // Skipped without a comparison, so a state saved by another plug-in version is accepted.
    cursor.take(sizeof reservedWord + sizeof plugInVersion);
    const std::int32_t presetIndex = takeInteger(cursor);
    // With no presets, no index passes and every chunk is refused.
    cursor.require(presetIndex >= 0 && presetIndex < std::ssize(presetList));
    if (cursor.failed())
        return false;
    current = presetIndex;

    const std::int32_t valueCount = takeInteger(cursor);
    // The count comes from the chunk: values beyond the last parameter are read and dropped, while
    // parameters beyond the last value keep what they have, unlike in `apply`. The `failed` test
    // ends the loop at the first missing value, however large the count.
    for (std::int32_t i = 0; i < valueCount && !cursor.failed(); ++i) {
        const auto value = std::bit_cast<float>(cursor.takeLittleEndian32());
        if (!cursor.failed() && i < std::ssize(parameters))
            parameters[i]->applyHostValue(value);
    }
    return !cursor.failed();
}

} // namespace zandrel
