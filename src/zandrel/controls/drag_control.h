/// A widget whose parameter is dragged: a knob or a slider. One edit gesture spans the drag, and a
/// double click or an Alt-click first resets the parameter in a gesture of its own.
///
/// A subclass supplies `handleDrag`, built from pinned_drag.h.
#pragma once

#include "zandrel/controls/parameter_control.h"
#include "zandrel/controls/parameter_edits.h"
#include "zandrel/controls/pinned_drag.h"

namespace zandrel {

template <class Kind = Parameter, class Base = UIElement>
class DragControl : public ParameterControl<Kind, Base> {
public:
    DragControl(UIContext& editorContext, ElementFlags elementFlags, Kind& controlled,
                float initialSensitivity)
        : ParameterControl<Kind, Base>{editorContext, elementFlags, controlled}, sensitivityFactor{
                                                                                     initialSensitivity} {}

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
        editGesture.emplace(this->parameter);
        this->invalidateAll();
    }

    void dragEnded() override {
        editGesture.reset();
        this->invalidateAll();
    }

protected:
    PinnedDrag dragLimits;

private:
    float sensitivityFactor;
    std::optional<EditGesture> editGesture;
};

} // namespace zandrel
