/*
 * Rows, values and lamps share one index: the row under a click plus the parameter's minimum gives
 * the value to set, and the same row number finds its eased lamp amount. The click does not touch
 * the lamps; the next animation step sees the new selection and moves them. The row layout is
 * worked out from the element's current size at each use.
 */
#include "halvorn/gui/radio_button_set.h"

#include "zandrel/controls/parameter_edits.h"
#include "zandrel/controls/surface.h"
#include "zandrel/graphics/draw.h"

namespace halvorn {

using namespace zandrel;

namespace {

constexpr double animationRate = 15;
constexpr std::uint8_t hoverEmissive = 30;
constexpr float lampIndent = 0.85f; ///< In half heights of a row.
constexpr std::uint16_t lampDepth = 40000;
constexpr float lampDepthAlpha = 0.5f;
constexpr ColorRgba8 lampMaterial{0, 40, 40, 255};
constexpr float centerRadiusRatio = 0.7f;
// A lamp's glow runs from 20 when unlit to 20 + 225 = 245 when fully lit, which still fits a byte.
constexpr float unlitEmissive = 20;
constexpr float litEmissiveGain = 225;

} // namespace

UIRadioButtonSet::UIRadioButtonSet(UIContext& editorContext, IntegerParameter& controlled)
    : PointerFollowing{editorContext, ElementFlags::drawsPbr | ElementFlags::animated}, choice{controlled} {
    pressAmounts.resize(choice.choiceCount());
    listenTo(controlled);
}

// Only the height of the point matters, so a click anywhere along a row selects it.
MousePressResult UIRadioButtonSet::handleMouseDown(IntPoint point, MouseButton, bool, MouseState) {
    const std::optional<int> row = rows().rowAt(point.y);
    if (!row)
        return MousePressResult::notHandled;
    setInOneGesture(choice, choice.minimum() + *row);
    return MousePressResult::takenStartDrag;
}

void UIRadioButtonSet::stepAnimation(double dt, double) {
    const int selected = choice.selectedIndex();
    bool moved = false;
    // The |= calls approach for every row even after one has moved; a short-circuiting || would
    // leave the later lamps standing still.
    for (int row = 0; row < choice.choiceCount(); ++row)
        moved |= pressAmounts[row].approach(row == selected, animationRate, dt);
    if (moved)
        invalidateAll();
}

void UIRadioButtonSet::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    const ChoiceRows buttons = rows();
    const int selected = choice.selectedIndex();
    // For a row 40 pixels high the lamp's centre lies 0.85 * 20 = 17 pixels from the row's left
    // edge and 20 below its top.
    const FloatPoint lampOffset =
        FloatPoint{lampIndent, 1} * (static_cast<float>(buttons.rowHeight()) * 0.5f);
    for (int row = 0; row < buttons.count(); ++row) {
        // An empty result from rowAt equals no row, so a pointer outside the rows lights none.
        const bool glows = isHovered() && buttons.rowAt(lastPointer.y) == row && row != selected;
        for (const IntRect rect : rects) {
            const PbrLayers maps = layers.crop(rect);
            // Cropping moves the origin to the corner of the dirty rectangle: a row at y = 40 is
            // at 10 in a rectangle that starts at 30.
            const IntRect button = buttons.rectOf(row).translated(-rect.origin());
            // The fill must come before the lamp, whose own emissive amount it would otherwise
            // overwrite.
            fillEmissive(maps.diffuse.clip(button), glows ? hoverEmissive : 0);
            drawLamp(maps, toFloat(button.origin()) + lampOffset, pressAmounts[row].value());
        }
    }
}

void UIRadioButtonSet::drawLamp(const PbrLayers& maps, FloatPoint center, float lit) const {
    const auto [x, y] = center;
    const float centerRadius = centerRadiusRatio * ledRadius;
    const auto emissive = saturatingCast<std::uint8_t>(lit * litEmissiveGain + unlitEmissive);
    fillRimmedDisc(maps.depth, x, y, 0, ledRadius, lampDepth, lampDepthAlpha);
    fillRimmedDisc(maps.diffuse, x, y, ledRadius - 1, ledRadius, ringColor);
    fillRimmedDisc(maps.diffuse, x, y - 1, centerRadius - 1, centerRadius, ledColor.withAlpha(emissive));
    fillRimmedDisc(maps.material, x, y, ledRadius - 1, ledRadius, lampMaterial);
}

} // namespace halvorn
