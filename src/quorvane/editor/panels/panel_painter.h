/// Paints one dirty rectangle of a panel's raw layer, in the panel's own pixels, with the marks that the
/// panels have in common.
#pragma once

#include "halvorn/gui/bitmap_font.h"
#include "zandrel/canvas/shapes.h"
#include "zandrel/canvas/vector_canvas.h"

namespace quorvane {

/// In design units.
inline constexpr float handleRadius = 3.5f;
inline constexpr float lineWidth = 0.94f;

/// `part` out of `whole`, as a weight for blending two colours.
[[nodiscard]] constexpr std::uint8_t shareOf(std::ptrdiff_t part, std::size_t whole) {
    return static_cast<std::uint8_t>(255.99f * static_cast<float>(part) / static_cast<float>(whole));
}

class PanelPainter {
public:
    PanelPainter(zandrel::VectorCanvas& panelCanvas, zandrel::ImageView<zandrel::ColorRgba8> layer,
                 zandrel::IntRect area, float panelScale);

    /// Chooses the fill of the area under a curve, which fades to `endAlpha`.
    void useAreaGradient(zandrel::FloatPoint start, zandrel::FloatPoint end, std::uint8_t endAlpha) const;

    void fillBox(zandrel::FloatPoint topLeft, zandrel::FloatPoint bottomRight,
                 zandrel::ColorRgba8 color) const;
    void fillBox(zandrel::IntRect box, zandrel::ColorRgba8 color) const;

    /// A disc of a handle's size.
    void fillDot(zandrel::FloatPoint center, zandrel::ColorRgba8 color) const;

    /// Marks the handle that is hovered or dragged.
    void frameHandle(zandrel::FloatPoint center) const;

    /// The corner is truncated to whole pixels.
    void drawText(std::string_view text, zandrel::FloatPoint topLeft, zandrel::ColorRgba8 color,
                  halvorn::BitmapFont font = halvorn::BitmapFont::pc8x8) const;

    zandrel::VectorCanvas& canvas;
    const float scale;

private:
    const zandrel::ImageView<zandrel::ColorRgba8> target;
    const zandrel::IntPoint origin;
};

} // namespace quorvane
