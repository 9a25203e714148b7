/// How a method of an AAX interface answers: with a code, and with values through its out-pointers.
#pragma once

#include <cstdint>
#include <type_traits>

namespace zandrel::aax {

/// A host may answer codes that are not listed here.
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

/// Answers the host through one of its out-pointers, and then with `result`.
template <typename T>
Result answer(T* out, std::type_identity_t<T> value, Result result = Result::ok) {
    if (out == nullptr)
        return Result::missingArgument;
    *out = value;
    return result;
}

} // namespace zandrel::aax
