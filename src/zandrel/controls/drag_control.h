/// A widget whose parameter is dragged: a knob or a slider. One edit gesture spans the drag, and a
/// double click or an Alt-click first resets the parameter in a gesture of its own.
///
/// A subclass supplies `handleDrag`, built on `draggedValue` or from pinned_drag.h.
#pragma once

#include "zandrel/controls/parameter_control.h"
#include "zandrel/controls/parameter_edits.h"
#include "zandrel/controls/pinned_drag.h"
#include "zandrel/controls/surface.h"

namespace zandrel {

template <typename Kind = Parameter, typename Base = UIElement>
class DragControl : public ParameterControl<Kind, Base> {
public:
    DragControl(UIContext& editorContext, ElementFlags elementFlags, Kind& controlled,
                float initialSensitivity)
        : ParameterControl<Kind, Base>{editorContext, elementFlags, controlled},
          sensitivityFactor(initialSensitivity) {}

    /// The change of the normalized value for a drag as long as the widget.
    [[nodiscard]] float sensitivity() const { return sensitivityFactor; }
    float setSensitivity(float newSensitivity) { return sensitivityFactor = newSensitivity; }

    void resetDragLimits() { dragLimits = {}; }

    MousePressResult handleMouseDown(IntPoint, MouseButton, bool isDoubleClick, MouseState state) override {
        if (asksForDefault(isDoubleClick, state))
            resetToDefault(this->parameter);
        return MousePressResult::takenStartDrag;
    }

    void dragStarted() override {
        openEditGesture();
        this->invalidateAll();
    }

    void dragEnded() override {
        editGesture.reset();
        this->invalidateAll();
    }

protected:
    /// For a control that edits as early as the press. The gesture then runs on into the drag.
    void openEditGesture() {
        if (!editGesture)
            editGesture.emplace(this->parameter);
    }

    /// Where a movement of the pointer takes the normalized value `current`; up and right raise it.
    /// Nothing when it stays where it is.
    [[nodiscard]] std::optional<double> draggedValue(double current, Orientation orientation, IntPoint point,
                                                     IntPoint delta, MouseState state) {
        const bool isVertical = orientation == Orientation::vertical;
        const auto position = static_cast<float>(isVertical ? point.y : -point.x);
        const float fraction =
            isVertical ? dragFraction(delta.y, this->height()) : dragFraction(-delta.x, this->width());
        const std::optional<double> allowed = dragLimits.advance(
            position, current, dragTarget(this->parameter, current, fraction, sensitivity(), state));
        return allowed == current ? std::nullopt : allowed;
    }

    PinnedDrag dragLimits;

private:
    float sensitivityFactor;
    std::optional<EditGesture> editGesture;
};

} // namespace zandrel
