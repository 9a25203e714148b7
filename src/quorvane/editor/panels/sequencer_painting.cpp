/*
 * Paints the step keys into the physically based layers and the hover highlight into the raw
 * layer. A key's relief depends on whether its step is on, and its colours also on whether it is
 * within the active steps and is the one playing. Moving the highlight therefore needs no repaint
 * of the keys.
 */
#include "quorvane/editor/layout.h"
#include "quorvane/editor/panels/palette.h"
#include "quorvane/editor/panels/panel_painter.h"
#include "quorvane/editor/panels/sequencer_display.h"
#include "zandrel/core/numeric.h"
#include "zandrel/graphics/blend.h"
#include "zandrel/graphics/draw.h"

namespace quorvane {
namespace {

using namespace zandrel;

/// The fourth bytes are emissive amounts.
struct KeyColors {
    ColorRgba8 body;
    ColorRgba8 lamp;
};

// This key's lamp gives no light of its own, nor does that of a waiting key that is off. A playing
// key has full emission whether it is on or off.
constexpr KeyColors inactiveKey{{100, 100, 100, 60}, {200, 200, 200, 0}};
constexpr KeyColors playingOnKey{{80, 80, 68, 70}, {255, 255, 255, 255}};
constexpr KeyColors playingOffKey{{70, 90, 68, 10}, {234, 255, 153, 255}};
constexpr KeyColors waitingOnKey{{70, 80, 80, 60}, {150, 255, 255, 200}};
constexpr KeyColors waitingOffKey{{70, 80, 80, 0}, {230, 135, 135, 0}};

constexpr ColorRgba8 keyMaterial{45, 0, 128, 0};
constexpr std::uint8_t bodyWeight = 230;
constexpr int ridgeHeight = 650;

KeyColors activeKey(bool isPlaying, bool isOn) {
    if (isPlaying)
        return isOn ? playingOnKey : playingOffKey;
    return isOn ? waitingOnKey : waitingOffKey;
}

/// The insets of the ridge are in pixels at every scale.
void paintRelief(ImageView<ColorL16> depth, IntRect key, bool isOn) {
    const std::uint16_t height = isOn ? layout::stepOnDepth : layout::stepOffDepth;
    // The flat key comes first, since the ridge is then raised 650 above whichever height was
    // chosen.
    fillPixels(depth.clip(key), ColorL16{height});
    fillRectDepth(depth, key.x1 + 7, key.y1 + 26, key.x2 - 7, key.y2 - 7, height + ridgeHeight, 1);
}

/// The lamp of a key that stands out is nearer the viewer, and so a little wider.
void paintLamp(ImageView<ColorRgba8> diffuse, IntRect key, bool isOn, ColorRgba8 color, float scale) {
    // The 0.6 is in pixels and is taken off after rounding, so it is the same at every scale. At
    // scale 1 the inset is 11 for a key that is on and 10.4 for one that is off, which makes the
    // latter's lamp 1.2 pixels wider.
    const float sideInset = static_cast<float>(nearest(11 * scale)) - (isOn ? 0 : 0.6f);
    const FloatPoint topLeft = toFloat({key.x1, key.y1 + nearest(6 * scale)});
    const FloatPoint bottomRight = toFloat({key.x2, key.y2 - nearest(27 * scale)});
    fillRectSmooth(diffuse, topLeft.x + sideInset, topLeft.y, bottomRight.x - sideInset, bottomRight.y, color,
                   0.9f);
}

} // namespace

void SequencerDisplay::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    // A count of 0 makes every key inactive while the sequencer is off. With 5 steps, cells 0 to 4
    // are active; the rest get the inactive colours but still show in their relief whether they
    // are on.
    const int activeCount =
        parameters.sequencerOn().currentValue() ? parameters.numSteps().currentValue() : 0;
    for (int cell = 0; cell < maxSteps; ++cell) {
        const bool isOn = parameters.step(cell).currentValue();
        // An empty playing cell equals no number, so no key then counts as playing.
        const KeyColors colors = cell < activeCount ? activeKey(cell == playingCell, isOn) : inactiveKey;
        const IntRect box = cellBox(cell);
        for (const IntRect rect : rects) {
            const PbrLayers area = layers.crop(rect);
            // The cropped layers start at the rectangle's corner, so the key is moved to match: a
            // key at x 120 in a rectangle from x 100 lies at 20. It may begin at a negative
            // position, hence the clipping of the fills.
            const IntRect key = box.translated(-rect.origin());
            paintRelief(area.depth, key, isOn);
            fillPixels(area.material.clip(key), keyMaterial);
            blendPixels(area.diffuse.clip(key), colors.body, bodyWeight);
            // After the body, which would otherwise cover the lamp.
            paintLamp(area.diffuse, key, isOn, colors.lamp, scale());
        }
    }
}

void SequencerDisplay::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    if (!hoveredCell)
        return;
    for (const IntRect rect : rects)
        PanelPainter{canvas, layer, rect, scale()}.fillBox(cellBox(*hoveredCell),
                                                           palette::white.withAlpha(32));
}

} // namespace quorvane
