/// A widget that a click toggles, and an Alt-click resets. The edit gesture stays open until the button
/// is released, and until then no further click is taken.
#pragma once

#include "zandrel/client/stepped_parameters.h"
#include "zandrel/controls/parameter_control.h"

namespace zandrel {

class ToggleControl : public ParameterControl<BoolParameter> {
public:
    using ParameterControl::ParameterControl;

    [[nodiscard]] bool isOn() const { return parameter.currentValue(); }

    MousePressResult handleMouseDown(IntPoint, MouseButton, bool isDoubleClick, MouseState state) override;
    void dragEnded() override { editGesture.reset(); }

private:
    std::optional<EditGesture> editGesture;
};

} // namespace zandrel
