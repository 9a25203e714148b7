/// What a host is told about the user's edits, as text: "begin 0; 0=0.25; end 0; ".
#pragma once

#include "zandrel/client/parameter.h"
#include "zandrel/core/text.h"

#include <string>

namespace support {

/// Declare it after the parameters and before the editor, which may end a gesture as it goes.
class EditLog final : public zandrel::IEditReceiver {
public:
    template <typename... Parameters>
    explicit EditLog(Parameters&... parameters) {
        (parameters.reportEditsTo(*this), ...);
    }

    /// Everything since the previous call. Values are normalized, with up to four digits.
    std::string take() { return std::exchange(calls, {}); }

    void beginParameterGesture(int index) override { calls += "begin " + std::to_string(index) + "; "; }
    void endParameterGesture(int index) override { calls += "end " + std::to_string(index) + "; "; }

    void reportParameterChange(int index, float normalized) override {
        char buffer[32];
        calls += zandrel::formatText(buffer, "%d=%.4g; ", index, normalized);
    }

private:
    std::string calls;
};

} // namespace support
