/*
 * Grading is a table lookup for each channel, so the costly curve is worked out only when levels
 * are set, once for each of the 256 inputs. Setting levels rebuilds the three tables and then
 * invalidates the element, and drawing just reads them.
 */
#include "zandrel/pbrwidgets/color_correction.h"

#include "zandrel/core/numeric.h"

#include <cmath>
#include <numeric>

namespace zandrel {

UIColorCorrection::UIColorCorrection(UIContext& editorContext)
    : UIElement{editorContext, ElementFlags::drawsRaw} {
    // Each entry holds its own index, so the picture stays unchanged until levels are set.
    std::iota(redTable.begin(), redTable.end(), 0);
    greenTable = blueTable = redTable;
}

UIColorCorrection::Table UIColorCorrection::makeTable(ColorLevels levels) {
    Table table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const float input = static_cast<float>(i) / 255.0f;
        // Lift raises black and leaves white in place: with a lift of 0.2, input 0 becomes 0.2 and
        // input 1 stays 1. Gain then scales both. The clamp keeps negative bases away from the
        // power below.
        const float lifted = std::clamp(mix(levels.lift, 1.0f, input) * levels.gain, 0.0f, 1.0f);
        const auto curved =
            static_cast<float>(std::min(std::pow(double{lifted}, double{1.0f / levels.gamma}), 1.0));
        // This S-curve keeps 0, 0.5 and 1 and pushes the rest outwards: 0.25 becomes 0.156. A
        // contrast of 0.5 goes half the way, to 0.203.
        const float smoothStep = curved * curved * (3 - 2 * curved);
        table[i] = nearest<std::uint8_t>(mix(curved, smoothStep, levels.contrast) * 255.0f);
    }
    return table;
}

void UIColorCorrection::setLevels(ColorLevels red, ColorLevels green, ColorLevels blue) {
    redTable = makeTable(red);
    greenTable = makeTable(green);
    blueTable = makeTable(blue);
    invalidateAll();
}

void UIColorCorrection::setLevelsWithoutContrast(ColorLevels red, ColorLevels green, ColorLevels blue) {
    red.contrast = green.contrast = blue.contrast = 0;
    setLevels(red, green, blue);
}

void UIColorCorrection::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    // The layer is changed in place, so a pixel lying in two rectangles would be graded twice.
    for (const IntRect rect : rects) {
        const ImageView<ColorRgba8> area = layer.crop(rect);
        for (int y = 0; y < area.height; ++y) {
            // Read and written whole: for all the compiler knows, a byte written by itself could be one
            // of the tables'.
            for (ColorRgba8& pixel : area.rowSpan(y)) {
                const ColorRgba8 input = pixel;
                pixel = {redTable[input.r], greenTable[input.g], blueTable[input.b], input.a};
            }
        }
    }
}

} // namespace zandrel
