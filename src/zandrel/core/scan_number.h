/// Reads a typed-in number the same way in every locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace zandrel {

struct ScannedNumber {
    double value;
    /// How many characters were read.
    std::size_t end;
    /// The text held no digit where the number should be; `value` is then 0.
    bool failed;
};

/// Skips blanks, then reads a sign and a decimal or "0x" hexadecimal number. With `allowFloat` a
/// fraction and an exponent may follow; without it the value is clamped to the 32-bit range.
ScannedNumber scanNumber(std::string_view text, bool allowFloat);

} // namespace zandrel
