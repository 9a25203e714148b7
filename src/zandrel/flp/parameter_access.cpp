/*
 * Translates between the host's 32-bit parameter values and the parameter's own plain and
 * normalized values, and writes the value as text. Incoming MIDI-scaled values are first turned
 * into the plain encoding, so that setting has just one form to decode.
 */
#include "zandrel/flp/parameter_access.h"

#include "zandrel/core/text.h"
#include "zandrel/flp/types.h"

#include <bit>

namespace zandrel::flp {
namespace {

constexpr std::int32_t firstVersionWithFineMidi = 0x14000000;

/// A value and its unit must leave this much of the buffer free, terminator included.
constexpr std::size_t spareTextBytes = 3;

// A stepped 5 becomes 0x00000005, while a continuous 0.5 becomes 0x3F000000.
std::uint32_t encode(const Parameter& parameter, double plain) {
    return parameter.isStepped() ? static_cast<std::uint32_t>(static_cast<std::int32_t>(plain))
                                 : std::bit_cast<std::uint32_t>(static_cast<float>(plain));
}

double decode(const Parameter& parameter, std::uint32_t value) {
    // The signed cast keeps negative steps: 0xFFFFFFFF reads as -1.
    if (parameter.isStepped())
        return static_cast<std::int32_t>(value);
    return std::bit_cast<float>(value);
}

double normalizedFromMidi(std::uint32_t value, std::int32_t hostVersion) {
    // Full scale is 2^30 for newer hosts and 65536 for older ones, so 0x20000000 and 0x8000
    // respectively both give 0.5.
    return static_cast<std::int32_t>(value) * (hostVersion >= firstVersionWithFineMidi ? 0x1p-30 : 0x1p-16);
}

} // namespace

std::uint32_t accessParameter(Parameter& parameter, std::uint32_t value, std::int32_t flags,
                              std::int32_t hostVersion) {
    // Must come before the set below, which decodes `value` as a plain value. With neither set nor
    // get, the converted value is the answer.
    if ((flags & Access::fromMidi) != 0)
        value = encode(parameter, parameter.normalizedToPlain(normalizedFromMidi(value, hostVersion)));
    // Set wins when both flags are present.
    if ((flags & Access::set) != 0)
        parameter.applyHostValue(parameter.plainToNormalized(decode(parameter, value)));
    else if ((flags & Access::get) != 0)
        return encode(parameter, parameter.plainValue());
    return value;
}

void writeValueText(const Parameter& parameter, std::span<char> buffer) {
    const std::span<char> rest = buffer.subspan(parameter.displayValue(buffer).size());
    // A unit that does not fit is left out whole: "dB" needs 5 free bytes after the value.
    if (parameter.unitLabel().size() + spareTextBytes <= rest.size())
        copyText(rest, parameter.unitLabel());
}

} // namespace zandrel::flp
