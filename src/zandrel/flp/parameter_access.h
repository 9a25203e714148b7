/// A parameter as FL Studio reads and writes it: 32 bits that hold the plain value, as an integer
/// for a stepped parameter and as a float for any other. Any thread.
#pragma once

#include "zandrel/client/parameter.h"

#include <cstdint>

namespace zandrel::flp {

/// Sets or gets as the `Access` flags say, and answers the value that was set, got or merely given.
std::uint32_t accessParameter(Parameter& parameter, std::uint32_t value, std::int32_t flags,
                              std::int32_t hostVersion);

/// The current value with its unit straight after it, as in "-30.00dB".
void writeValueText(const Parameter& parameter, std::span<char> buffer);

} // namespace zandrel::flp
