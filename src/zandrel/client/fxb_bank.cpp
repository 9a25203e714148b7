/*
 * Reads a bank front to back through one cursor: its header, a reserved block, then the programs,
 * each laid over the parameters' defaults. Failed checks are kept in the cursor instead of being
 * returned, so the loops test it, and presets completed before a failure still reach the caller.
 */
#include "zandrel/client/fxb_bank.h"

#include <algorithm>
#include <bit>

namespace zandrel {
namespace {

/// What a bank and each of its programs begin with.
struct Header {
    std::uint32_t version;
    /// Programs in a bank, values in a program.
    std::int32_t count;
};

Header takeHeader(ByteCursor& cursor, std::uint32_t magic, std::uint32_t productCode) {
    cursor.require(cursor.takeBigEndian32() == fxb::chunkMagic);
    cursor.take(std::max(static_cast<std::int32_t>(cursor.takeLittleEndian32()), 0));
    cursor.require(cursor.takeBigEndian32() == magic);
    const std::uint32_t version = cursor.takeBigEndian32();
    // Data that belongs to another product fails here, for the bank and again for each program.
    cursor.require(cursor.takeBigEndian32() == productCode);
    [[maybe_unused]] const std::uint32_t productVersion = cursor.takeBigEndian32();
    // The count may be negative after the cast; both callers check it.
    return {version, static_cast<std::int32_t>(cursor.takeBigEndian32())};
}

Preset takeProgram(ByteCursor& cursor, std::uint32_t productCode, const ParameterList& parameters) {
    const Header header = takeHeader(cursor, fxb::programMagic, productCode);
    // A count of 0 is accepted and leaves every parameter at its default.
    cursor.require(header.version == fxb::formatVersion && header.count >= 0);

    Preset preset = presetFromDefaults(parameters);
    const ByteView name = cursor.take(fxb::programNameBytes);
    // The name ends at the first zero byte, or fills the whole field if there is none.
    preset.name.assign(name.begin(), std::find(name.begin(), name.end(), 0));
    for (std::int32_t i = 0; i < header.count && !cursor.failed(); ++i) {
        const auto value = std::bit_cast<float>(cursor.takeBigEndian32());
        // Surplus values are still read, so that the cursor ends up at the next program: with 10
        // parameters and 12 values, the last two are dropped.
        if (i < std::ssize(parameters))
            preset.normalizedValues[i] = value;
    }
    return preset;
}

} // namespace

FxbPresets presetsFromFxbBank(ByteView bank, std::uint32_t productCode, const ParameterList& parameters,
                              int maxPresets) {
    ByteCursor cursor{bank};
    const int programCount = takeHeader(cursor, fxb::bankMagic, productCode).count;
    const int count = maxPresets == allPresets ? programCount : std::min(programCount, maxPresets);
    // This also catches a negative count in the header and a `maxPresets` of 0.
    cursor.require(count > 0);
    cursor.take(fxb::reservedBytes);

    std::vector<Preset> presets;
    for (int i = 0; i < count && !cursor.failed(); ++i) {
        Preset preset = takeProgram(cursor, productCode, parameters);
        // A program that failed midway is dropped, not returned half read.
        if (!cursor.failed())
            presets.push_back(std::move(preset));
    }
    return {std::move(presets), cursor.failed()};
}

} // namespace zandrel
