/// Shows a parameter's value while the user edits it, with any widget, and for a moment afterwards. It
/// appears in two phases: a box rises from the bottom, then a panel with the text grows and lights up.
///
/// In a diffuse colour the fourth byte is the emissive amount.
#pragma once

#include "zandrel/controls/listening_element.h"
#include "zandrel/graphics/font.h"
#include "zandrel/gui/buffered_element.h"

#include <limits>

namespace zandrel {

class UIParamHint : public ListeningElement<UIBufferedElementPBR> {
public:
    /// The font is not copied.
    UIParamHint(UIContext& editorContext, Parameter& shown, Font& textFont);

    // Seconds.
    double fadeInTime = 0.15;
    double showTime = 0.85; ///< After the edit has ended.
    double fadeOutTime = 0.3;

    ColorRgba8 boxColor{90, 90, 90, 0};
    ColorRgba8 tintMaterial{155, 240, 69, 255}; ///< Above the rising box.
    float tintAlpha = 0.05f;

    // The panel, at the start and at the end of the second phase.
    ColorRgba8 textColorStart{90, 90, 90, 0};
    ColorRgba8 textColorEnd{42, 42, 42, 0};
    ColorRgba8 panelColorStart{90, 90, 90, 0};
    ColorRgba8 panelColorEnd{245, 245, 245, 30};
    std::uint16_t panelDepthStart = 0;
    std::uint16_t panelDepthEnd = 50000;
    ColorRgba8 panelMaterial{0, 255, 192, 255};
    float textSize = 9.5f; ///< Pixels, at the end.

    /// The value, a blank and the unit, cut to 256 bytes. Valid until the next call or animation step.
    std::string_view composeHintText();

    void valueChanged(Parameter&) override { textStale = true; }
    void editStarted(Parameter&) override;
    void editEnded(Parameter&) override { editing = false; }
    void stepAnimation(double dt, double time) override;

protected:
    void drawIntoBuffers(const PbrLayers& buffers, const PbrOpacities& opacities) override;

private:
    struct Panel;

    void drawPanel(const PbrLayers& buffers, const Panel& panel) const;

    Parameter& parameter;
    Font& font;
    std::atomic<bool> editing = false;
    std::atomic<bool> textStale = false;
    float visibility = 0;
    double timeSinceEdit = std::numeric_limits<double>::infinity();
    std::array<char, 256> textBuffer{};
    std::string_view hintText;
};

} // namespace zandrel
