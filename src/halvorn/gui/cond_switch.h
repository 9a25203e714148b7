/// An on/off switch that is greyed while its enabling conditions are not met.
#pragma once

#include "zandrel/controls/conditional.h"
#include "zandrel/pbrwidgets/on_off_switch.h"

namespace halvorn {

class UICondSwitch : public zandrel::Conditional<zandrel::UIOnOffSwitch> {
public:
    using Conditional::Conditional;

    zandrel::ColorRgba8 disabledOffColor{128, 128, 128, 0};
    zandrel::ColorRgba8 disabledOnColor{128, 128, 128, 0};

    void drawPbrLayers(const zandrel::PbrLayers& layers, zandrel::DirtyRects rects) override {
        if (conditionsMet())
            drawLever(layers, rects, offColor, onColor);
        else
            drawLever(layers, rects, disabledOffColor, disabledOnColor);
    }
};

} // namespace halvorn
