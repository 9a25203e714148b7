#pragma once

#include <cstdint>

namespace zandrel::aax {

/// What a method of an AAX interface answers. A host may answer codes that are not listed here.
enum class Result : std::int32_t {
    ok = 0,
    unknownParameter = -20001,
    refusedText = -20002,
    unavailable = -20004,
    noSuchChunk = -20006,
    refusedChunk = -20007,
    unsupported = -20009,
    indexOutOfRange = -20010,
    /// A null pointer, or no room for a text.
    missingArgument = -20011,
    arrayTooShort = -20046,
    noSuchInterface = static_cast<std::int32_t>(0x80000004),
};

} // namespace zandrel::aax
