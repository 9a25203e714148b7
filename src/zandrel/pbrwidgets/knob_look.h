/// How a procedural knob and its value trail look. In a diffuse colour the fourth byte is the emissive
/// amount.
#pragma once

#include "zandrel/graphics/color.h"

namespace zandrel {

/// The relief of the body. Any other value paints none.
enum class KnobStyle { dished, bevelled, cone, dome };

struct KnobLook {
    // The body.
    float knobRadius = 0.75f; ///< A fraction of the inscribed circle's radius.
    KnobStyle knobStyle = KnobStyle::dished;
    ColorRgba8 knobDiffuse{233, 235, 236, 0}; ///< Its glow is one of the three below.
    ColorRgba8 knobMaterial{0, 255, 128, 255};
    std::uint8_t knobEmissiveIdle = 0;
    std::uint8_t knobEmissiveHovered = 30;
    std::uint8_t knobEmissiveDragged = 0;

    // The dots that turn with the value, the first of them pointing at it. Lengths are fractions of the
    // body's radius.
    int dotCount = 7;
    float dotRadiusFirst = 0.127f;
    float dotRadiusQuarter = 0.127f; ///< A quarter turn from the first.
    float dotDistance = 0.8f;
    float dotDistanceDragged = 0.7f;
    ColorRgba8 dotDiffuseIdle{255, 140, 220, 40};
    ColorRgba8 dotDiffuseDragged{255, 140, 220, 215};
    ColorRgba8 dotMaterial{128, 128, 255, 255};
    std::uint16_t dotDepth = 65000;

    // The trail. Its radii are fractions of the inscribed circle's radius, its offsets of the body's.
    bool hasTrail = true;
    float trailRadiusInner = 0.85f;
    float trailRadiusOuter = 0.97f;
    float trailOffsetX = 0;
    float trailOffsetY = 0;
    ColorRgba8 litTrailColor{230, 80, 43, 192};
    ColorRgba8 unlitTrailColor{150, 40, 20, 8};
    ColorRgba8 litTrailColorBelow{43, 80, 230, 192}; ///< For a value below the trail's base.
    bool useLitTrailColorBelow = false;
};

} // namespace zandrel
