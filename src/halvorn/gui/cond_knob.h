/// A knob that is greyed while its enabling conditions are not met.
#pragma once

#include "zandrel/controls/conditional.h"
#include "zandrel/pbrwidgets/knob.h"

namespace halvorn {

class UICondKnob : public zandrel::Conditional<zandrel::UIKnob> {
public:
    using Conditional::Conditional;

    bool greyWhenUnmet = true; ///< Dim the knob's own colours; otherwise use the ones below.
    zandrel::ColorRgba8 disabledKnobDiffuse{128, 128, 128, 0};
    zandrel::ColorRgba8 disabledDotColor{128, 128, 128, 0};
    zandrel::ColorRgba8 disabledLitTrailColor{128, 128, 128, 0};
    zandrel::ColorRgba8 disabledUnlitTrailColor{128, 128, 128, 0};
    zandrel::ColorRgba8 disabledLitTrailColorBelow{128, 128, 128, 0};

protected:
    [[nodiscard]] zandrel::KnobLook paintedLook() const override;
};

} // namespace halvorn
