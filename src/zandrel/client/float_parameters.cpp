/*
 * Converts parameter values between their plain unit and the normalized 0..1, and to and from
 * text. Each final class supplies a pair of conversions that undo each other within the range,
 * while the shared base handles the text. The stored value is the plain one, so a curve decides
 * only how travel is spread over the range.
 */
#include "zandrel/client/float_parameters.h"

#include "zandrel/core/text.h"

#include <algorithm>
#include <cmath>

namespace zandrel {
namespace {

// This is ln(10) / 20, so the exponential below equals 10^(dB / 20): -20 dB gives 0.1. The next
// constant is its reciprocal.
constexpr double nepersPerDecibel = 0.11512925464970228;
constexpr double decibelsPerNeper = 8.685889638065037;

double amplitudeOf(double decibels) {
    return std::exp(decibels * nepersPerDecibel);
}

/// Raises a value to a power; a negative one, which would give NaN, counts as 0.
double shaped(double value, double exponent) {
    return std::pow(std::max(value, 0.0), exponent);
}

} // namespace

FloatParameter::FloatParameter(int position, std::string_view name, std::string_view label, Range range,
                               int shownDecimals)
    : Parameter{position, name, label, range}, decimals{shownDecimals} {}

std::string_view FloatParameter::plainToText(double plain, std::span<char> buffer) const {
    // The star takes its precision from `decimals`: with 2, a value of 0.5 reads 0.50.
    return formatText(buffer, "%2.*f", decimals, plain);
}

std::optional<double> FloatParameter::textToPlain(std::string_view text) const {
    return typedNumber(text, /*allowFloat=*/true);
}

LinearFloatParameter::LinearFloatParameter(int position, std::string_view name, std::string_view label,
                                           float min, float max, float initial)
    : FloatParameter{position, name, label, {min, max, initial}} {}

double LinearFloatParameter::plainToNormalized(double plain) const {
    return fractionOfRange(plain);
}

double LinearFloatParameter::normalizedToPlain(double normalized) const {
    return pointInRange(normalized);
}

LogFloatParameter::LogFloatParameter(int position, std::string_view name, std::string_view label, double min,
                                     double max, double initial)
    : FloatParameter{position, name, label, {min, max, initial}} {}

double LogFloatParameter::plainToNormalized(double plain) const {
    // Clamping first keeps the ratio at 1 or more, so its logarithm is never negative. From 20 to
    // 20000, a value of 200 gives log(10) / log(1000), a third of the travel.
    return std::log(std::clamp(plain, plainMin(), plainMax()) / plainMin()) /
           std::log(plainMax() / plainMin());
}

double LogFloatParameter::normalizedToPlain(double normalized) const {
    return plainMin() * std::exp(std::log(plainMax() / plainMin()) * normalized);
}

GainParameter::GainParameter(int position, std::string_view name, double minDb, double maxDb,
                             double initialDb, double shape)
    : FloatParameter{position, name, "dB", {minDb, maxDb, initialDb}}, exponent{shape} {}

double GainParameter::plainToNormalized(double plain) const {
    // The amplitude is taken relative to the maximum, so `minDb` has no part in the curve. Levels
    // above the maximum give 1.
    return std::min(shaped(amplitudeOf(plain) / amplitudeOf(plainMax()), 1 / exponent), 1.0);
}

double GainParameter::normalizedToPlain(double normalized) const {
    // With a maximum of 0 dB and a shape of 2, 0.5 becomes amplitude 0.25, about -12.04 dB. At 0
    // the logarithm gives minus infinity, which stands for silence.
    return decibelsPerNeper * std::log(amplitudeOf(plainMax()) * shaped(normalized, exponent));
}

PowFloatParameter::PowFloatParameter(int position, std::string_view name, std::string_view label, double min,
                                     double max, double initial, double shape)
    : FloatParameter{position, name, label, {min, max, initial}}, exponent{shape} {}

double PowFloatParameter::plainToNormalized(double plain) const {
    // Over 0..100 with a shape of 2, a plain 25 is the fraction 0.25 and gives 0.5; the inverse
    // below squares 0.5 to get back to 25.
    return shaped(fractionOfRange(plain), 1 / exponent);
}

double PowFloatParameter::normalizedToPlain(double normalized) const {
    return pointInRange(shaped(normalized, exponent));
}

} // namespace zandrel
