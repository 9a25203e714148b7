/*
 * Shows a parameter's value in an overlay driven by a single number, visibility. The listener
 * callbacks only set two atomic flags; stepAnimation reads them, rebuilds the text and moves
 * visibility towards 0 or 1. Drawing then splits visibility in half: up to 0.5 the box rises, and
 * beyond it the panel grows.
 */
#include "zandrel/pbrwidgets/param_hint.h"

#include "zandrel/controls/surface.h"
#include "zandrel/graphics/draw.h"

namespace zandrel {
namespace {

constexpr std::size_t valueTextBytes = 128;
constexpr float startScale = 0.8f;
constexpr float scaleGain = 0.2f;

ColorRgba8 mixToNearest(ColorRgba8 from, ColorRgba8 to, float amount) {
    return mapChannels([=](float a, float b) { return nearest<std::uint8_t>(mix(a, b, amount)); }, from, to);
}

} // namespace

/// The panel is centred in the element, and shows only as far up as the box has risen.
struct UIParamHint::Panel {
    // In an element 100 pixels high at phase 0, the scale of 0.8 leaves a margin of 10. With the
    // box top at 50 the panel spans 50 to 90; with it at 95 both edges are 95 and the panel is
    // empty.
    Panel(FloatPoint elementSize, float boxTop, float phase)
        : growth{phase}, scale{startScale + scaleGain * phase} {
        const FloatPoint margin = (elementSize - elementSize * scale) * 0.5f;
        topLeft = {margin.x, std::max(margin.y, boxTop)};
        bottomRight = {elementSize.x - margin.x, std::max(elementSize.y - margin.y, topLeft.y)};
        uncutHeight = elementSize.y - margin.y - margin.y;
    }

    [[nodiscard]] IntRect pixels() const {
        return {nearest(topLeft.x), nearest(topLeft.y), nearest(bottomRight.x), nearest(bottomRight.y)};
    }

    float growth; ///< From 0 to 1 over the second phase.
    float scale;
    FloatPoint topLeft, bottomRight;
    float uncutHeight;
};

UIParamHint::UIParamHint(UIContext& editorContext, Parameter& shown, Font& textFont)
    : ListeningElement{editorContext, ElementFlags::drawsPbr | ElementFlags::animated}, parameter{shown},
      font{textFont} {
    listenTo(parameter);
}

std::string_view UIParamHint::composeHintText() {
    // The value gets at most 128 of the 256 bytes, which leaves room for the blank and at least
    // 127 bytes of the unit. copy cuts a longer unit short.
    std::size_t length = parameter.displayValue(std::span{textBuffer}.first(valueTextBytes)).size();
    textBuffer[length++] = ' ';
    length += parameter.unitLabel().copy(textBuffer.data() + length, textBuffer.size() - length);
    return hintText = {textBuffer.data(), length};
}

void UIParamHint::editStarted(Parameter&) {
    editing = true;
    // Changes made outside an edit are discarded by stepAnimation, so the text must be composed
    // anew when an edit starts.
    textStale = true;
}

void UIParamHint::stepAnimation(double dt, double) {
    const bool editingNow = editing;
    // The exchange comes first so that the flag is cleared even when nobody is editing.
    const bool hasNewText = textStale.exchange(false) && editingNow;
    if (editingNow)
        timeSinceEdit = 0;
    if (hasNewText)
        composeHintText();

    const float target = timeSinceEdit < showTime ? 1 : 0;
    // Compared before visibility moves, so the step that reaches the target is drawn too. The
    // clamps below make it land exactly on 0 or 1, which ends the redraws.
    if (hasNewText || visibility != target)
        invalidateAll();
    if (visibility < target)
        visibility = static_cast<float>(std::min(1.0, visibility + dt / fadeInTime));
    else if (visibility > target)
        visibility = static_cast<float>(std::max(0.0, visibility - dt / fadeOutTime));
    timeSinceEdit += dt;
}

void UIParamHint::drawIntoBuffers(const PbrLayers& buffers, const PbrOpacities& opacities) {
    const auto [w, h] = toFloat(size());
    const float rise = std::min(2 * visibility, 1.0f);
    const float boxTop = h - rise * h;
    // At visibility 0.75 the box is fully up and the phase is 0.5, which gives a scale of 0.9.
    const Panel panel{{w, h}, boxTop, std::max(2 * visibility - 1, 0.0f)};
    if (panel.pixels().isEmpty())
        return;

    fillRectSmooth(buffers.material, 0, 0, w, boxTop, tintMaterial, tintAlpha);
    fillRectSmoothDepth(buffers.depth, 0, boxTop, w, h, 0, 1);
    fillRectSmooth(buffers.diffuse, 0, boxTop, w, h, boxColor, 1);
    drawPanel(buffers, panel);
    for (const ImageView<ColorL8>& opacity : {opacities.diffuse, opacities.depth, opacities.material})
        fillPixels(opacity, {nearest<std::uint8_t>(rise * 255)});
}

void UIParamHint::drawPanel(const PbrLayers& buffers, const Panel& panel) const {
    const auto [x1, y1] = panel.topLeft;
    const auto [x2, y2] = panel.bottomRight;
    // The subtraction is done in int, so an end depth below the start works as well.
    const float depth = static_cast<float>(panelDepthStart) +
                        static_cast<float>(panelDepthEnd - panelDepthStart) * panel.growth;
    fillRectSmoothDepth(buffers.depth, x1, y1, x2, y2, saturatingCast<std::uint16_t>(depth), 1);
    fillRectSmooth(buffers.material, x1, y1, x2, y2, panelMaterial, 1);
    fillRectSmooth(buffers.diffuse, x1, y1, x2, y2,
                   mixToNearest(panelColorStart, panelColorEnd, panel.growth), 1);

    const IntRect area = panel.pixels();
    const TextStyle style{.sizePx = panel.scale * textSize,
                          .color = mixToNearest(textColorStart, textColorEnd, panel.growth)};
    // Vertically, the text is placed from the panel's bottom using the uncut height, so it stays
    // put while the box uncovers it. With the panel cut to 50 to 90 and an uncut height of 80, the
    // middle is 40 - 40 = 0, which is row 50 of the element.
    const FloatPoint anchor = toFloat(area.size()) - FloatPoint{x1 + x2, panel.uncutHeight} * 0.5f +
                              FloatPoint{0, font.xHeightPx(style.sizePx) * 0.5f};
    font.drawTextLine(buffers.diffuse.clip(area), hintText, anchor, TextAnchor::baseline, style);
}

} // namespace zandrel
