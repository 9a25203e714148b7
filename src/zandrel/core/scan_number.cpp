#include "zandrel/core/scan_number.h"

#include "zandrel/core/numeric.h"

#include <algorithm>
#include <cstdint>

namespace zandrel {
namespace {

constexpr std::string_view blanks = "\t\n\f\r ";
constexpr int decimal = 10;
constexpr int hexadecimal = 16;

/// Removes the first character when it is one of `choices`.
bool take(std::string_view& text, std::string_view choices) {
    if (text.empty() || choices.find(text.front()) == std::string_view::npos)
        return false;
    text.remove_prefix(1);
    return true;
}

/// True for a minus sign.
bool takeSign(std::string_view& text) {
    return !take(text, "+") && take(text, "-");
}

int takeBase(std::string_view& text) {
    if (!text.starts_with("0x") && !text.starts_with("0X"))
        return decimal;
    text.remove_prefix(2);
    return hexadecimal;
}

/// `hexadecimal` for a character that is no digit.
int digitValue(char character) {
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'a' && character <= 'f')
        return character - 'a' + decimal;
    if (character >= 'A' && character <= 'F')
        return character - 'A' + decimal;
    return hexadecimal;
}

struct Digits {
    double value = 0;
    /// The base to the power of the number of digits.
    double scale = 1;

    bool any() const { return scale > 1; }
};

Digits takeDigits(std::string_view& text, int base) {
    Digits digits;
    for (; !text.empty() && digitValue(text.front()) < base; text.remove_prefix(1)) {
        digits.value = digits.value * base + digitValue(text.front());
        digits.scale *= base;
    }
    return digits;
}

double power(double base, std::uint32_t exponent) {
    double result = 1;
    for (; exponent != 0; exponent /= 2, base *= base) {
        if (exponent % 2 != 0)
            result *= base;
    }
    return result;
}

double applyExponent(std::string_view& text, double mantissa, int base) {
    if (!take(text, base == hexadecimal ? "pP" : "eE"))
        return mantissa;
    const bool negative = takeSign(text);
    const auto exponent = saturatingCast<std::uint32_t>(takeDigits(text, decimal).value);
    if (mantissa == 0)
        return 0; // The factor may be infinite.
    const double factor = power(base == hexadecimal ? 2 : decimal, exponent);
    return negative ? mantissa / factor : mantissa * factor;
}

} // namespace

ScannedNumber scanNumber(std::string_view text, bool allowFloat) {
    std::string_view rest = text.substr(std::min(text.find_first_not_of(blanks), text.size()));
    const bool negative = takeSign(rest);
    const int base = takeBase(rest);
    const Digits whole = takeDigits(rest, base);
    const Digits fraction = allowFloat && take(rest, ".") ? takeDigits(rest, base) : Digits{};

    const double mantissa = whole.value + fraction.value / fraction.scale;
    const double magnitude = allowFloat ? applyExponent(rest, mantissa, base) : mantissa;
    const double value = negative ? -magnitude : magnitude;
    return {.value = allowFloat ? value : saturatingCast<std::int32_t>(value),
            .end = text.size() - rest.size(),
            .failed = !whole.any() && !fraction.any()};
}

} // namespace zandrel
