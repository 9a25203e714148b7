/// Plain twins of the JPEG decoder's vector kernels.
#pragma once

#include <array>
#include <cstdint>

namespace support::reference {

using DctBlock = std::array<std::int16_t, 64>;

std::array<std::uint8_t, 8 * 8> inverseDct(const DctBlock& coefficients);
std::array<std::uint8_t, 16 * 16> expandChroma(const DctBlock& coefficients);
std::array<std::uint8_t, 4> rgbaOf(int y, int cb, int cr);

} // namespace support::reference
