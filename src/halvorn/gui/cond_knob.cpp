/*
 * Adjusts a copy of the knob's look while its conditions are unmet, either dimming its own colours
 * or putting fixed ones in their place. The configured colours stay as they are, so the normal
 * look returns once the conditions are met.
 */
#include "halvorn/gui/cond_knob.h"

namespace halvorn {

using namespace zandrel;

namespace {

// Rounds down, so 255 becomes 229. The fourth byte is kept.
ColorRgba8 darkened(ColorRgba8 color) {
    const auto nineTenths = [](int channel) { return static_cast<std::uint8_t>(channel * 9 / 10); };
    return mapChannels(nineTenths, color).withAlpha(color.a);
}

/// A quarter darker than the mean of the channels.
ColorRgba8 greyed(ColorRgba8 color) {
    // Three channels divided by 4 give three quarters of their mean: 200, 100 and 60 average 120
    // and become 90. The largest result is 191.
    const auto grey = static_cast<std::uint8_t>((color.r + color.g + color.b + 1) / 4);
    return {grey, grey, grey, color.a};
}

} // namespace

KnobLook UICondKnob::paintedLook() const {
    KnobLook look = Conditional::paintedLook();
    if (conditionsMet())
        return look;
    if (greyWhenUnmet) {
        look.knobDiffuse = darkened(look.knobDiffuse);
        for (ColorRgba8* color : {&look.dotDiffuseIdle, &look.dotDiffuseDragged, &look.dotMaterial,
                                  &look.litTrailColor, &look.unlitTrailColor, &look.litTrailColorBelow})
            *color = greyed(*color);
    } else {
        // `dotMaterial` has no disabled colour and keeps its normal value in this branch.
        look.knobDiffuse = disabledKnobDiffuse;
        look.dotDiffuseIdle = look.dotDiffuseDragged = disabledDotColor;
        look.litTrailColor = disabledLitTrailColor;
        look.unlitTrailColor = disabledUnlitTrailColor;
        look.litTrailColorBelow = disabledLitTrailColorBelow;
    }
    return look;
}

} // namespace halvorn
