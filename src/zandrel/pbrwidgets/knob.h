/// A rotary control. Dragging up raises the value, finely with Ctrl or Shift; a double click or Alt goes
/// to the default.
#pragma once

#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/parameter_kinds.h"
#include "zandrel/controls/rotary.h"
#include "zandrel/pbrwidgets/knob_look.h"

#include <numbers>

namespace zandrel {

class UIKnob : public Rotary<>, public KnobLook {
public:
    UIKnob(UIContext& editorContext, NumericParameter controlled);

    // Knob angles: radians, clockwise from the top.
    float minAngle = -0.75f * std::numbers::pi_v<float>;
    float maxAngle = 0.75f * std::numbers::pi_v<float>;
    float trailBaseAngle = minAngle; ///< Where the lit part of the trail starts.

    float animationRate = 40; ///< Per second.

    // The same as drawing angles: radians, clockwise from the right.
    [[nodiscard]] float startAngle() const;
    [[nodiscard]] float endAngle() const;
    [[nodiscard]] float trailOriginAngle() const;
    [[nodiscard]] float valueAngle() const;

    void handleHover(IntPoint point, IntPoint delta, MouseState) override;
    void dragStarted() override;
    void handleDrag(IntPoint point, IntPoint delta, MouseState state) override;
    void pointerLeft() override;
    void stepAnimation(double dt, double time) override;
    void drawPbrLayers(const PbrLayers& layers, DirtyRects rects) override;

protected:
    /// May change each dragged value, for instance to snap it. Both are normalized.
    virtual double adjustDraggedValue(double normalized, MouseState) { return normalized; }

    /// What is painted, for a subclass that alters the knob's own look at times.
    [[nodiscard]] virtual KnobLook paintedLook() const { return *this; }

    virtual void drawTrail(const PbrLayers& layers, DirtyRects rects);
    virtual void drawKnob(const PbrLayers& layers, DirtyRects rects);

private:
    EasedAmount<> hoverAmount; ///< Follows the drag, which presses the knob in.
    bool pointerInside = false;
    double dragDistance = 0; ///< Since `dragPosition` last changed, in heights of the element.
};

} // namespace zandrel
