/// A vertical slider: a handle on a rail, and a lit trail that leads up to it. Dragging up raises the
/// value, finely with Ctrl or Shift; a double click or Alt goes to the default.
///
/// In a diffuse colour the fourth byte is the emissive amount.
#pragma once

#include "zandrel/controls/drag_control.h"
#include "zandrel/controls/eased_amount.h"
#include "zandrel/controls/parameter_kinds.h"
#include "zandrel/gui/buffered_element.h"

namespace zandrel {

/// The relief of the handle. Any other value paints none.
enum class HandleStyle { doubleRidge, ridge, groove, flat };

class UISlider : public DragControl<Parameter, UIBufferedElementPBR> {
public:
    UISlider(UIContext& editorContext, NumericParameter controlled);

    std::uint16_t trackDepth = 30000;
    ColorRgba8 trackColor{130, 90, 45, 5};
    float trackWidthRatio = 0.2f; ///< Of the element's width.

    float trailBase = 0; ///< The normalized value at which the trail starts.
    ColorRgba8 litTrailColor{240, 165, 102, 130};
    ColorRgba8 litTrailColorBelow{240, 165, 102, 130}; ///< For a value below the trail's base.

    HandleStyle handleStyle = HandleStyle::doubleRidge;
    float handleHeightRatio = 0.25f; ///< Of the element's height.
    float handleWidthRatio = 0.7f;   ///< Of the element's width.
    ColorRgba8 handleColor{248, 245, 233, 16};
    ColorRgba8 handleMaterial{0, 255, 128, 255};

    void handleDrag(IntPoint point, IntPoint delta, MouseState state) override;
    void dragEnded() override;
    void stepAnimation(double dt, double time) override;

protected:
    void drawIntoBuffers(const PbrLayers& buffers, const PbrOpacities& opacities) override;

private:
    [[nodiscard]] IntRect trackRect() const;
    [[nodiscard]] IntRect handleRect(float value) const;
    void drawRail(ImageView<ColorRgba8> diffuse, float value) const;
    void drawHandle(const PbrLayers& buffers, const PbrOpacities& opacities, IntRect handle) const;

    EasedAmount<> hoverAmount; ///< Follows the drag, which shrinks the handle.
    float dragRemainder = 0;   ///< What an integer parameter could not hold of the drag so far.
};

} // namespace zandrel
