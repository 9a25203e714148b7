/*
 * Converts whole-number parameters between plain values, the host's 0..1 and text. For switches
 * and choices the plain value doubles as an index into a table of names, so text becomes a value
 * by finding its position, and a value becomes text by lookup. The enum kind inherits the integer
 * mapping and replaces only the texts.
 */
#include "zandrel/client/stepped_parameters.h"

#include "zandrel/core/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zandrel {
namespace {

constexpr std::array<std::string_view, 2> boolNames{"no", "yes"};

// The match is exact, so "Yes" is not found in `boolNames`; of duplicate names the first wins.
std::optional<double> positionOf(std::string_view text, std::span<const std::string_view> names) {
    const auto found = std::find(names.begin(), names.end(), text);
    return found == names.end() ? std::nullopt : std::optional<double>{found - names.begin()};
}

} // namespace

BoolParameter::BoolParameter(int position, std::string_view name, bool initial)
    : Parameter{position, name, "", {.min = 0, .max = 1, .initial = initial ? 1.0 : 0.0}} {}

double BoolParameter::plainToNormalized(double plain) const {
    return plain != 0 ? 1 : 0;
}

double BoolParameter::normalizedToPlain(double normalized) const {
    return normalized >= 0.5 ? 1 : 0;
}

std::string_view BoolParameter::plainToText(double plain, std::span<char> buffer) const {
    // The index is not checked here: `plain` must be 0 or 1.
    return copyText(buffer, boolNames[static_cast<std::size_t>(plain)]);
}

std::optional<double> BoolParameter::textToPlain(std::string_view text) const {
    return positionOf(text, boolNames);
}

IntegerParameter::IntegerParameter(int position, std::string_view name, std::string_view label, int min,
                                   int max, int initial)
    : Parameter{position,
                name,
                label,
                {.min = static_cast<double>(min),
                 .max = static_cast<double>(max),
                 .initial = static_cast<double>(std::clamp(initial, min, max))}} {}

double IntegerParameter::plainToNormalized(double plain) const {
    return fractionOfRange(plain);
}

double IntegerParameter::normalizedToPlain(double normalized) const {
    // Rounds to the nearest step, halves away from zero: in a range of 0 to 3, 0.5 lands on 1.5
    // and becomes 2.
    return std::round(pointInRange(normalized));
}

std::string_view IntegerParameter::plainToText(double plain, std::span<char> buffer) const {
    return formatText(buffer, "%d", static_cast<int>(plain));
}

std::optional<double> IntegerParameter::textToPlain(std::string_view text) const {
    return typedNumber(text, /*allowFloat=*/false);
}

// Four choices give the range 0 to 3. An empty span would give a maximum of -1, below the minimum,
// which `std::clamp` does not allow.
EnumParameter::EnumParameter(int position, std::string_view name, std::span<const std::string_view> choices,
                             int initial)
    : IntegerParameter{position, name, "", 0, static_cast<int>(choices.size()) - 1, initial}, names{choices} {
}

std::string_view EnumParameter::plainToText(double plain, std::span<char> buffer) const {
    return copyText(buffer, names[static_cast<std::size_t>(plain)]);
}

std::optional<double> EnumParameter::textToPlain(std::string_view text) const {
    return positionOf(text, names);
}

} // namespace zandrel
