/// Random version-4 UUIDs, for names that must be unique within the process. Any thread.
#pragma once

#include <array>
#include <cstdint>

namespace zandrel {

using Uuid = std::array<std::uint8_t, 16>;

/// The 8-4-4-4-12 form in lower case, without a terminator.
using UuidText = std::array<char, 36>;

Uuid makeRandomUuid();
UuidText formatUuid(const Uuid& uuid);

/// The low 32 bits of the processor's time-stamp counter: a seed that differs from run to run.
std::uint32_t readTimeStampCounter();

} // namespace zandrel
