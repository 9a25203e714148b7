/// Edits that are over at once. The host sees each as a whole gesture: begin, one value, end.
#pragma once

#include "zandrel/client/parameter_scopes.h"
#include "zandrel/client/stepped_parameters.h"
#include "zandrel/window/input.h"

namespace zandrel {

/// For any kind of parameter that has a `setByUser`.
void setInOneGesture(auto& parameter, auto value) {
    const EditGesture gesture{parameter};
    parameter.setByUser(value);
}

inline void resetToDefault(Parameter& parameter) {
    const EditGesture gesture{parameter};
    parameter.resetByUser();
}

/// For the parameter that enables a widget, which is null when there is none.
[[nodiscard]] inline bool isSwitchedOff(const BoolParameter* parameter) {
    return parameter != nullptr && !parameter->currentValue();
}

/// Does nothing for null, or for a parameter that is on already.
inline void switchOn(BoolParameter* parameter) {
    if (isSwitchedOff(parameter))
        setInOneGesture(*parameter, true);
}

/// Whether a press is the user's way of asking for the default value.
[[nodiscard]] constexpr bool asksForDefault(bool isDoubleClick, MouseState state) {
    return isDoubleClick || state.altDown;
}

} // namespace zandrel
