/// A flat slider on the raw layer: a rail, a trail and a handle whose colour tells its state.
///
/// A click away from the handle makes it jump there, and a drag moves it from where it is. A double click
/// or Alt goes to the default. A click also switches a disabled slider on.
#pragma once

#include "halvorn/gui/travel.h"
#include "zandrel/canvas/vector_canvas.h"
#include "zandrel/client/float_parameters.h"
#include "zandrel/controls/drag_control.h"
#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/pointer_following.h"

namespace halvorn {

enum class HandleShape { disc, rectangle };

class UIRawSlider : public zandrel::PointerFollowing<zandrel::DragControl<zandrel::FloatParameter>> {
public:
    /// The slider looks disabled while `enabledBy`, if there is one, is off.
    UIRawSlider(zandrel::UIContext& editorContext, zandrel::FloatParameter& controlled,
                zandrel::BoolParameter* enabledBy = nullptr);

    bool vertical = true;
    HandleShape handleShape = HandleShape::disc;
    float trailBase = 0;     ///< The normalized value at which the trail starts.
    float animationRate = 8; ///< Per second.

    zandrel::ColorRgba8 trackColor{90, 90, 90, 255};
    zandrel::ColorRgba8 ghostColor{65, 65, 65, 255}; ///< Shows where a click would put the handle.

    // The handle and the trail.
    zandrel::ColorRgba8 handleColor{90, 90, 120, 255};
    zandrel::ColorRgba8 handleColorDragged{255, 255, 0, 255};
    zandrel::ColorRgba8 handleColorHovered{255, 255, 255, 255};
    zandrel::ColorRgba8 handleColorDisabled{65, 65, 65, 255};

    // Fractions of the element's size across the rail.
    float railThickness = 0.1f;
    float handleSizeIdle = 0.3f;   ///< Half the handle.
    float handleSizeActive = 0.3f; ///< The same under the pointer. The rail leaves room for it.
    float grabRadius = 0.6f;       ///< A click this near the handle does not move it.

    // A rectangular handle, and the level band through its middle.
    float rectAspect = 1.7f;   ///< Its size along the rail over its size across.
    float centerLineRatio = 0; ///< Of its height.
    zandrel::ColorRgba8 centerLineColor{255, 255, 255, 255};
    zandrel::ColorRgba8 centerLineColorDragged{255, 255, 255, 255};

    void editStarted(zandrel::Parameter&) override { invalidateAll(); }
    void editEnded(zandrel::Parameter&) override { invalidateAll(); }

    zandrel::MousePressResult handleMouseDown(zandrel::IntPoint point, zandrel::MouseButton,
                                              bool isDoubleClick, zandrel::MouseState state) override;
    void handleDrag(zandrel::IntPoint point, zandrel::IntPoint delta, zandrel::MouseState state) override;
    void stepAnimation(double dt, double time) override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    [[nodiscard]] zandrel::Orientation orientation() const;
    [[nodiscard]] float crossSize() const { return static_cast<float>(vertical ? width() : height()); }
    [[nodiscard]] Travel travel() const;
    [[nodiscard]] zandrel::ColorRgba8 stateColor() const;

    /// The value to which a click under the pointer would jump; nothing where it would grab the handle.
    [[nodiscard]] std::optional<float> jumpTarget(float value) const;

    void drawBand(float fromValue, float toValue, zandrel::ColorRgba8 color);
    void drawHandle(float value, float relativeSize, zandrel::ColorRgba8 color);
    void drawRectangle(float value, float relativeSize, float heightRatio, zandrel::ColorRgba8 color);
    [[nodiscard]] zandrel::FloatPoint pointOf(float value) const;

    zandrel::BoolParameter* const enableParameter;
    zandrel::VectorCanvas canvas;
    zandrel::EasedAmount<> hoverAmount;
};

} // namespace halvorn
