/*
 * Paints three standalone pictures: a knob cap, a logo and a reflection backdrop. The cap and the
 * logo start from a surface sized by the layout and stack shapes on it, so later strokes cover
 * earlier ones. The backdrop skips painting and sets the colour of its pixels directly, which
 * leaves their coverage at zero. Positions and sizes are in design units, measured from the centre
 * where a picture has one.
 */
#include "artwork/small_pictures.h"

#include "artwork/controls.h"

#include <cmath>
#include <numbers>

namespace artwork {
namespace {

Surface surfaceFor(zandrel::IntRect box, const Finish& blank) {
    return {{box.width(), box.height()}, blank};
}

/// A hexagon that stands on a side.
Shape hexagon(Point center, float radius) {
    // The half step puts the corners at 30, 90, 150 degrees and so on, which leaves a level side
    // at the top and the bottom.
    std::vector<Point> corners(6);
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = polar(center, (static_cast<float>(i) + 0.5f) * std::numbers::pi_v<float> / 3, radius);
    return polygon(corners);
}

} // namespace

Surface drawKnobCap(const layout::Knob& knob) {
    Surface cap = surfaceFor(knob.box, finish::graphite);
    const Point center = cap.everywhere().bounds.center();
    const float radius = center.x * capShare;
    // The blank already has this colour, so the painting adds the coverage that cuts the cap out,
    // and its soft edge mixes in no foreign colour.
    cap.paint(disc(center, radius), finish::graphite);

    // The rings that a lathe leaves.
    cap.forEachPixel(cap.everywhere().bounds, [&](int x, int y, Point point) {
        const float distance = length(point - center);
        // The rings are at full strength up to 3 units inside the rim and gone 1 unit inside it.
        // They repeat about every 2.4 units and change the brightness by at most 3.5 percent.
        const float ring = std::sin(distance * 2.6f) * smoothStep(radius - 1, radius - 3, distance);
        cap.at(x, y).color = scaled(cap.at(x, y).color, 1 + 0.035f * ring);
    });

    Finish pointer = finish::salmon;
    pointer.emissive = 90;
    // For a radius of 36, the pointer runs from about 13 to 32 units above the centre and is 3.6
    // wide.
    cap.paint(stroke({polar(center, 0, radius * 0.36f), polar(center, 0, radius - 4)}, 1.6f + radius / 18),
              pointer);
    return cap;
}

Surface drawLogo() {
    Surface logo = surfaceFor(layout::logo, finish::paleInk);
    // Lower than the middle of its box, so that it lines up with the hint line.
    const Point center = logo.everywhere().bounds.center() + Point{0, 4};
    logo.paint(outline(grown(hexagon(center, 19), 4), 2), finish::paleInk);

    // An H whose bar is one cycle of a wave.
    constexpr int halfWidth = 8;
    // The sine runs from -pi to pi over 17 points, so both ends return to the centre's height,
    // where the uprights are attached.
    std::vector<Point> wave;
    for (int x = -halfWidth; x <= halfWidth; ++x)
        wave.push_back(center +
                       Point{static_cast<float>(x), 3 * std::sin(std::numbers::pi_v<float> * x / halfWidth)});
    logo.paint(stroke(wave, 2.5f), finish::salmon);
    // The uprights come after the wave so that they cover its round ends.
    for (const Point end : {wave.front(), wave.back()})
        logo.paint(stroke({end - Point{0, 10}, end + Point{0, 10}}, 3), finish::paleInk);
    return logo;
}

Surface drawSkybox() {
    constexpr zandrel::IntPoint size{512, 384};
    Surface sky{size, {}};
    const Shape softBox = roundedBox({130, 20, 382, 70}, 20);
    sky.forEachPixel(sky.everywhere().bounds, [&](int x, int y, Point point) {
        const float walls = std::lerp(150.0f, 40.0f, smoothStep(0, size.y, point.y));
        // The light fades in from 110 units outside the box to 10 units inside it. On the outline
        // itself the share is already about 0.98.
        const float light = std::lerp(walls, 255.0f, smoothStep(110, -10, softBox.distance(point)));
        sky.at(x, y).color = {light, light, light};
    });
    return sky;
}

} // namespace artwork
