/// The switch that the adapter shows the host just ahead of the client's parameters, hence at index -1.
/// The client knows nothing of it, so it is in no preset and no state chunk.
#pragma once

#include "zandrel/client/parameter.h"
#include "zandrel/core/text.h"

namespace zandrel::aax {

class MasterBypass final : public Parameter {
public:
    static constexpr const char* id = "MasterBypassID";

    MasterBypass() : Parameter{-1, "Master Bypass", "", {.min = 0, .max = 1, .initial = 0}} {}

    bool isOn() const { return plainValue() != 0; }

    bool isStepped() const override { return true; }
    double plainToNormalized(double plain) const override { return plain; }
    double normalizedToPlain(double normalized) const override { return normalized >= 0.5 ? 1 : 0; }

private:
    std::string_view plainToText(double plain, std::span<char> buffer) const override {
        return copyText(buffer, plain != 0 ? "on" : "off");
    }

    std::optional<double> textToPlain(std::string_view text) const override { return text == "on" ? 1 : 0; }
};

} // namespace zandrel::aax
