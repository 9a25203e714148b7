/*
 * Lets panels draw in their own pixels while only one dirty rectangle is painted. Shapes go to the
 * canvas in panel coordinates, but gradients and text must first be moved by the rectangle's
 * origin. Boxes, dots and frames set the canvas colour themselves, so they replace any fill chosen
 * before.
 */
#include "quorvane/editor/panels/panel_painter.h"

#include "quorvane/editor/panels/palette.h"

namespace quorvane {

using namespace zandrel;

// Borrows the panel's canvas and begins it anew for this area, so finish with one painter before
// making the next on the same canvas.
PanelPainter::PanelPainter(VectorCanvas& panelCanvas, ImageView<ColorRgba8> layer, IntRect area,
                           float panelScale)
    : canvas{panelCanvas}, scale{panelScale}, target{layer.crop(area)}, origin{area.origin()} {
    canvas.begin(layer, area);
}

void PanelPainter::useAreaGradient(FloatPoint start, FloatPoint end, std::uint8_t endAlpha) const {
    CanvasGradient& gradient = canvas.newGradient();
    gradient.start = start - toFloat(origin);
    gradient.end = end - toFloat(origin);
    gradient.addColorStop(0, palette::clay);
    gradient.addColorStop(1, palette::clay.withAlpha(endAlpha));
    canvas.useGradient(gradient);
}

void PanelPainter::fillBox(FloatPoint topLeft, FloatPoint bottomRight, ColorRgba8 color) const {
    canvas.useColor(color);
    fillPolygon(canvas, {topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}});
}

void PanelPainter::fillBox(IntRect box, ColorRgba8 color) const {
    fillBox(toFloat(box.origin()), toFloat({box.x2, box.y2}), color);
}

void PanelPainter::fillDot(FloatPoint center, ColorRgba8 color) const {
    canvas.useColor(color);
    canvas.fillCircle(center.x, center.y, handleRadius * scale);
}

// The hole is twice as wide as the dot, 7 design units from the centre to each side, which leaves
// a gap around the handle.
void PanelPainter::frameHandle(FloatPoint center) const {
    const float innerHalf = 2 * handleRadius * scale;
    canvas.useColor(palette::handleFrame);
    fillSquareFrame(canvas, center.x, center.y, innerHalf + lineWidth * scale, innerHalf);
}

void PanelPainter::drawText(std::string_view text, FloatPoint topLeft, ColorRgba8 color,
                            halvorn::BitmapFont font) const {
    const IntPoint corner{static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)};
    // The target is already cropped to the area, hence the subtraction: with an origin at x 100,
    // text at panel x 120 starts at 20.
    halvorn::drawBitmapText(target, font, text, color, corner - origin, 0, scale);
}

} // namespace quorvane
