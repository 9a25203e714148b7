/*
 * Draws a vertical slider into its own buffers and turns drags into parameter changes. The
 * handle's place comes from the shown value and the eased drag amount, and the rail is computed
 * from the same handle so that the trail ends behind it. Drawing goes from track to trail to
 * handle, each covering the one before. The opacities mark which pixels of the buffers count.
 */
#include "zandrel/pbrwidgets/slider.h"

namespace zandrel {
namespace {

constexpr float defaultSensitivity = 1;
constexpr double animationRate = 30;
constexpr float draggedWidthLoss = 0.06f;
constexpr float draggedHeightLoss = 0.12f;
constexpr float railOverhangPixels = 2;
constexpr int hoverEmissive = 50;
constexpr ColorL8 opaque{255};

// Depths of the handle: three for the double ridge, and two for the other styles.
constexpr std::uint16_t foot = 15000;
constexpr std::uint16_t crest = 65535;
constexpr std::uint16_t saddle = 51400;
constexpr std::uint16_t low = 20000;
constexpr std::uint16_t high = 50000;

void drawHandleRelief(ImageView<ColorL16> depth, IntRect handle, HandleStyle style) {
    const auto slope = [&](int top, int bottom, std::uint16_t from, std::uint16_t to) {
        fillDepthGradient(depth, {handle.x1, top, handle.x2, bottom}, {from}, {to}, Orientation::vertical);
    };
    const int top = handle.y1;
    const int bottom = handle.y2;
    const int middle = (top + bottom) / 2;
    switch (style) {
    case HandleStyle::doubleRidge: {
        // The crests lie at the quarter points, and adding 2 rounds the division to nearest. For a
        // handle from 0 to 40 they are at 10 and 30 with the saddle at 20. Neighbouring slopes
        // share a depth where they meet, so the relief has no steps.
        const int upperCrest = (3 * top + bottom + 2) / 4;
        const int lowerCrest = (top + 3 * bottom + 2) / 4;
        slope(top, upperCrest, foot, crest);
        slope(upperCrest, middle, crest, saddle);
        slope(middle, lowerCrest, saddle, crest);
        slope(lowerCrest, bottom, crest, foot);
        break;
    }
    case HandleStyle::ridge:
        slope(top, middle, low, high);
        slope(middle, bottom, high, low);
        break;
    case HandleStyle::groove:
        slope(top, middle, high, low);
        slope(middle, bottom, low, high);
        break;
    case HandleStyle::flat: fillPixels(depth.clip(handle), {high}); break;
    }
}

} // namespace

UISlider::UISlider(UIContext& editorContext, NumericParameter controlled)
    : DragControl{editorContext, ElementFlags::drawsPbr | ElementFlags::animated, controlled,
                  defaultSensitivity} {
    UIElement::setDragCursor(CursorKind::verticalDrag);
    UIElement::setHoverCursor(CursorKind::pointingHand);
}

void UISlider::handleDrag(IntPoint point, IntPoint delta, MouseState state) {
    const std::optional<double> value =
        draggedValue(parameter.normalizedValue() + dragRemainder, Orientation::vertical, point, delta, state);
    if (!value)
        return;
    parameter.setNormalizedByUser(*value);
    // A stepped parameter may still hold 0.5 after being asked for 0.53. The missing 0.03 is added
    // to the next movement; without it, a slow drag could never add up to a whole step.
    if (parameter.isStepped())
        dragRemainder = static_cast<float>(*value - parameter.normalizedValue());
}

void UISlider::dragEnded() {
    DragControl::dragEnded();
    // The next drag must start from the value the parameter really holds.
    dragRemainder = 0;
}

void UISlider::stepAnimation(double dt, double) {
    // Despite its name, the amount follows the drag and not the pointer's hover.
    if (hoverAmount.approach(isDragged(), animationRate, dt))
        invalidateAll();
}

IntRect UISlider::trackRect() const {
    const auto [w, h] = toFloat(size());
    const int trackWidth = nearest(trackWidthRatio * w);
    // The resting height is used so that the track keeps its size while the handle shrinks. In an
    // element of 50 by 200, the track is 10 wide and the handle 50 high, so the inset is 20 and
    // the track spans rows 20 to 180.
    const int restingHandleHeight = nearest(handleHeightRatio * h);
    const int left = nearest(static_cast<float>(width() - trackWidth) * 0.5f);
    const int inset = std::max(0, nearest(static_cast<float>(restingHandleHeight - trackWidth) * 0.5f));
    return {left, inset, left + trackWidth, height() - inset};
}

IntRect UISlider::handleRect(float value) const {
    const auto [w, h] = toFloat(size());
    const IntPoint handleSize{nearest(handleWidthRatio * w * (1 - draggedWidthLoss * hoverAmount.value())),
                              nearest(handleHeightRatio * h * (1 - draggedHeightLoss * hoverAmount.value()))};
    // The room left over sets the position: value 1 puts the handle at the top, 0 at the bottom.
    // At height 200 and value 0.5, a resting handle of 50 starts at 75 and a dragged one of 44 at
    // 78, both centred on row 100.
    const FloatPoint room = toFloat(size() - handleSize);
    return IntRect::fromSize(nearest(0.5f * room.x), nearest((1 - value) * room.y), handleSize.x,
                             handleSize.y);
}

void UISlider::drawIntoBuffers(const PbrLayers& buffers, const PbrOpacities& opacities) {
    const float value = shownValue();
    const IntRect track = trackRect();
    fillPixels(buffers.depth.clip(track), {trackDepth});
    // The material opacity is left alone here; only the handle sets it.
    fillPixels(opacities.diffuse.clip(track), opaque);
    fillPixels(opacities.depth.clip(track), opaque);
    drawRail(buffers.diffuse, value);
    drawHandle(buffers, opacities, handleRect(value));
}

void UISlider::drawRail(ImageView<ColorRgba8> diffuse, float value) const {
    const IntRect track = trackRect();
    const auto handleHeight = static_cast<float>(handleRect(value).height());
    const float travel = static_cast<float>(height()) - handleHeight + 2 * railOverhangPixels;
    const auto rowOf = [&](float normalized) {
        // Maps a value to the row of the handle's centre, with the range stretched by 2 pixels at
        // each end. For height 200 and a handle of 50, the travel is 154, and 0.5 gives 77 + 0.5 +
        // 25 - 2 = 100.5, so row 100.
        return saturatingCast<int>((1 - normalized) * travel + 0.5f + handleHeight * 0.5f -
                                   railOverhangPixels);
    };
    const auto fillBetween = [&](float from, float to, ColorRgba8 color) {
        // The trail's base may lie above or below the value, so the rows are sorted first.
        const auto [top, bottom] = std::minmax({rowOf(from), rowOf(to)});
        fillPixels(diffuse.clip({track.x1, top, track.x2, bottom}), color);
    };
    const ColorRgba8 lit = value >= trailBase ? litTrailColor : litTrailColorBelow;
    fillBetween(0, 1, trackColor);
    // Painted over the track colour. While dragged, the trail gains half its own emissive amount,
    // 65 on top of the default 130.
    fillBetween(trailBase, value, withMoreEmissive(lit, isDragged() ? lit.a / 2 : 0));
}

void UISlider::drawHandle(const PbrLayers& buffers, const PbrOpacities& opacities, IntRect handle) const {
    fillPixels(buffers.diffuse.clip(handle),
               withMoreEmissive(handleColor, isHovered() && !isDragged() ? hoverEmissive : 0));
    drawHandleRelief(buffers.depth, handle, handleStyle);
    fillPixels(buffers.material.clip(handle), handleMaterial);
    for (const ImageView<ColorL8>& opacity : {opacities.diffuse, opacities.depth, opacities.material})
        fillPixels(opacity.clip(handle), opaque);
}

} // namespace zandrel
