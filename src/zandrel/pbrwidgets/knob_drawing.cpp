/*
 * Draws the trail and body of a knob that has no picture, from filled shapes in the depth, diffuse
 * and material maps. Both parts take the look from `paintedLook`, so an override affects them
 * alike. They work on one dirty rectangle at a time, cropping the maps to it and moving the centre
 * by its origin. The drag amount lowers the body and shifts the dots and their colour.
 */
#include "zandrel/controls/surface.h"
#include "zandrel/graphics/draw.h"
#include "zandrel/pbrwidgets/knob.h"

namespace zandrel {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

constexpr std::uint16_t restingTop = 65535;
constexpr std::uint16_t pressedTop = 45000;
constexpr std::uint16_t dishBottom = 38400;
// In pixels, not in radii, so the bevel keeps its width on knobs of different sizes.
constexpr float bevelPixels = 5;
constexpr float domeFlatPixels = 2;
constexpr float dotMaterialCore = 0.714f;

/// Paints the body and the dots into the maps of one dirty rectangle.
struct BodyPainter {
    PbrLayers maps;
    const KnobLook& look;
    // Counted from the corner of the cropped maps, as are the positions worked out from it.
    FloatPoint center;
    float radius;
    float pressed;

    void paintRelief() const {
        const auto [x, y] = center;
        // Half pressed, the top lies midway between 65535 and 45000, at about 55268.
        const auto top = nearest<std::uint16_t>(mix(restingTop, pressedTop, pressed));
        switch (look.knobStyle) {
        case KnobStyle::dished: {
            // The dish takes three fifths of the radius: 30 of 50 pixels. It is filled after the
            // outer disc, whose middle it replaces. This style uses the resting height throughout,
            // so pressing does not lower it.
            const float dishRadius = std::max(0.0f, 3 * radius / 5);
            fillRimmedDisc(maps.depth, x, y, dishRadius, radius, restingTop);
            fillRimmedDisc(maps.depth, x, y, 0, dishRadius, dishBottom);
            break;
        }
        case KnobStyle::bevelled: fillRimmedDisc(maps.depth, x, y, radius - bevelPixels, radius, top); break;
        case KnobStyle::cone: fillRimmedDisc(maps.depth, x, y, 0, radius, top); break;
        case KnobStyle::dome: fillSoftDisc(maps.depth, x, y, domeFlatPixels, radius, top, 1); break;
        }
    }

    void paintFace(std::uint8_t emissive) const {
        const auto [x, y] = center;
        // The alpha of the diffuse map carries the glow, so the colour's own alpha is replaced.
        fillRimmedDisc(maps.diffuse, x, y, radius - 1, radius, look.knobDiffuse.withAlpha(emissive));
        fillRimmedDisc(maps.material, x, y, radius - 1, radius, look.knobMaterial);
    }

    void paintDots(float valueAngle) const {
        const float distance = mix(look.dotDistance, look.dotDistanceDragged, pressed);
        const ColorRgba8 color = mixColors(look.dotDiffuseIdle, look.dotDiffuseDragged, pressed);
        // With a count of 0 the loop is skipped, and the division by the count is never reached.
        for (int dot = 0; dot < look.dotCount; ++dot) {
            const float fromFirst = 2 * pi * static_cast<float>(dot) / static_cast<float>(look.dotCount);
            // The sine and negated cosine below expect an angle clockwise from the top, while the
            // value's angle starts at the right. A value at the top gives 2 pi, which puts the
            // first dot straight up.
            const float angle = valueAngle + pi / 2 + fromFirst;
            const auto [x, y] = center + FloatPoint{std::sin(angle), -std::cos(angle)} * radius * distance;
            // From 1 at the first dot, through 0 at the quarters, to -1 opposite it.
            const float nearness = 2 * std::abs(fromFirst - pi) / pi - 1;
            // Opposite the first dot the mix runs past the quarter radius: 0.1 there and 0.15 at
            // the first give 0.05. With 0.05 and 0.15 it would be -0.05, so it stops at 0.
            const float size =
                std::max(0.0f, mix(look.dotRadiusQuarter, look.dotRadiusFirst, nearness)) * radius;
            fillRimmedDisc(maps.depth, x, y, 0, size, look.dotDepth);
            fillRimmedDisc(maps.diffuse, x, y, 0, size, color);
            fillRimmedDisc(maps.material, x, y, dotMaterialCore * size, size, look.dotMaterial);
        }
    }
};

} // namespace

void UIKnob::drawTrail(const PbrLayers& layers, DirtyRects rects) {
    const KnobLook look = paintedLook();
    const float origin = trailOriginAngle();
    const float value = valueAngle();
    // The value may lie on either side of the origin. The pair refers to the two locals above, so
    // passing a temporary here would leave it dangling.
    const auto [litFrom, litTo] = std::minmax(origin, value);

    ColorRgba8 lit =
        value < origin && look.useLitTrailColorBelow ? look.litTrailColorBelow : look.litTrailColor;
    if (isDragged())
        lit = withMoreEmissive(lit, lit.a);

    const InscribedCircle outline = circle();
    // The offset is a share of the body's radius, but the ring's radii below are shares of the
    // whole circle's. With a circle of 50, a knob radius of 0.8 and an offset of 0.1, the ring
    // moves 4 pixels.
    const FloatPoint offset =
        FloatPoint{look.trailOffsetX, look.trailOffsetY} * (outline.radius * look.knobRadius);
    for (const IntRect rect : rects) {
        const FloatPoint center = outline.center + offset - toFloat(rect.origin());
        const auto fillArc = [&](float from, float to, ColorRgba8 color) {
            fillRingSector(layers.diffuse.crop(rect), center.x, center.y,
                           outline.radius * look.trailRadiusInner, outline.radius * look.trailRadiusOuter,
                           from, to, color);
        };
        // The three arcs meet end to end. With the default angles and a value of 0.5, the first is
        // empty, the lit one runs from 0.75 pi to 1.5 pi and the last goes on to 2.25 pi.
        fillArc(startAngle(), litFrom, look.unlitTrailColor);
        fillArc(litFrom, litTo, lit);
        fillArc(litTo, endAngle(), look.unlitTrailColor);
    }
}

void UIKnob::drawKnob(const PbrLayers& layers, DirtyRects rects) {
    // One copy serves all the rectangles. The painter keeps a reference to it, so it has to
    // outlive the loop.
    const KnobLook look = paintedLook();
    const InscribedCircle outline = circle();
    const float value = valueAngle();
    // Dragging is tested first, so the dragged glow stays when the pointer leaves the circle.
    const std::uint8_t emissive = isDragged()     ? look.knobEmissiveDragged
                                  : pointerInside ? look.knobEmissiveHovered
                                                  : look.knobEmissiveIdle;
    for (const IntRect rect : rects) {
        const BodyPainter painter{layers.crop(rect), look, outline.center - toFloat(rect.origin()),
                                  outline.radius * look.knobRadius, hoverAmount.value()};
        painter.paintRelief();
        painter.paintFace(emissive);
        // The dots write to the three maps that the relief and the face have filled, so they must
        // come last or be covered.
        painter.paintDots(value);
    }
}

} // namespace zandrel
