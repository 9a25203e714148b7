/// The host names a client's parameter by its index, written in decimal.
#pragma once

#include "zandrel/core/text.h"

#include <array>
#include <cstdlib>
#include <optional>

namespace zandrel::aax {

class ParameterId {
public:
    explicit ParameterId(int index) { formatText(characters, "%d", index); }

    const char* text() const { return characters.data(); }

    /// Nothing unless the whole text is a number. One that overflows is too large to be an index anyway.
    static std::optional<long> parse(const char* id) {
        if (id == nullptr)
            return std::nullopt;
        char* end = nullptr;
        const long index = std::strtol(id, &end, 10);
        return end != id && *end == '\0' ? std::optional{index} : std::nullopt;
    }

private:
    std::array<char, 16> characters{};
};

} // namespace zandrel::aax
