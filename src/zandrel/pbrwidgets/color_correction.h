/// Maps the red, green and blue of everything below it through a curve each. Give it the highest z-order
/// to grade the finished picture. It never takes the mouse.
#pragma once

#include "zandrel/gui/element.h"

namespace zandrel {

/// The curve of one channel. The defaults change nothing.
struct ColorLevels {
    float lift = 0;     ///< Moves black.
    float gamma = 1;    ///< Above 1 brightens the middle.
    float gain = 1;     ///< Moves white.
    float contrast = 0; ///< How much of an S-curve is mixed in.
};

class UIColorCorrection : public UIElement {
public:
    explicit UIColorCorrection(UIContext& editorContext);

    void setLevels(ColorLevels red, ColorLevels green, ColorLevels blue);
    void setLevelsForAllChannels(ColorLevels levels) { setLevels(levels, levels, levels); }
    void setLevelsWithoutContrast(ColorLevels red, ColorLevels green, ColorLevels blue);

    /// The rows are red, green and blue.
    void setLevelsMatrix(const std::array<ColorLevels, 3>& rows) { setLevels(rows[0], rows[1], rows[2]); }

    bool hitTest(IntPoint) const override { return false; }
    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override;

private:
    using Table = std::array<std::uint8_t, 256>;

    [[nodiscard]] static Table makeTable(ColorLevels levels);

    Table redTable;
    Table greenTable;
    Table blueTable;
};

} // namespace zandrel
