/*
 * Draws the fixed parts of the controls in two groups, one standing on the plate and one on the
 * deck, so both levels must already be on the surface. The helpers stack shapes from the outside
 * in, each later one covering the middle of the one before, and print figures and captions last.
 * Depths are mostly given relative to the surrounding level, so a part keeps its relief if that
 * level changes.
 */
#include "artwork/controls.h"

#include <cmath>

namespace artwork {
namespace {

constexpr float knobRowBaseline = 361;
constexpr float lowerRowBaseline = 453;
constexpr float nearestDepth = 65000;

// Each disc leaves a ring of the previous one in view, so the order matters. For a radius of 40,
// the gap shows from 38 to 39.5, the aluminium skirt from 32.1 to 38, and the graphite cap fills
// the rest, with its top levelled out to 28.6. The number of tick spaces must be above zero, as it
// divides the angle.
void drawKnob(Surface& surface, const layout::Knob& knob, int tickSpaces) {
    const Point center = boxOf(knob.box).center();
    const float radius = boxOf(knob.box).width() / 2;
    const float capRadius = radius * capShare;

    surface.paint(disc(center, radius - 0.5f), finish::gap);
    surface.level(disc(center, radius - 2), plateDepth - 3000, 2);
    surface.paint(disc(center, radius - 2), finish::aluminium);
    surface.level(disc(center, radius - 4.5f), plateDepth + 4000, 2.5f);
    surface.paint(disc(center, capRadius + 2.5f), finish::graphite);
    surface.level(disc(center, capRadius - 1), nearestDepth, 4);

    // Both ends get a tick, so 24 spaces make 25 ticks. Every fourth is major, and the last one is
    // major only if the spaces are a multiple of 4.
    for (int tick = 0; tick <= tickSpaces; ++tick) {
        const float angle = std::lerp(-knob.maxAngle, knob.maxAngle, static_cast<float>(tick) / tickSpaces);
        const bool isMajor = tick % 4 == 0;
        const Point inner = polar(center, angle, radius + 4);
        const Point outer = polar(center, angle, radius + (isMajor ? 9 : 6.5f));
        surface.paint(stroke({inner, outer}, isMajor ? 1.5f : 1), isMajor ? finish::ink : finish::faintInk);
    }
}

void drawTimeKnob(Surface& surface, Lettering& lettering, const layout::Knob& knob, std::string_view name,
                  std::string_view longest) {
    const Point center = boxOf(knob.box).center();
    drawKnob(surface, knob, 24);
    lettering.print("0", center + Point{-39, 58}, scaleType);
    lettering.print(longest, center + Point{42, 58}, scaleType);
    lettering.print(name, {center.x, knobRowBaseline}, captionType);
}

// The figures are aligned away from the knob, so that a longer one grows outwards and not into the
// ticks.
void drawSmoothKnob(Surface& surface, Lettering& lettering) {
    const Point center = boxOf(layout::smoothKnob.box).center();
    drawKnob(surface, layout::smoothKnob, 12);
    lettering.print("0", center + Point{-27, 13}, scaleType, Align::right);
    lettering.print("100", center + Point{26, 13}, scaleType, Align::left);
    lettering.print("SMOOTH", {center.x, lowerRowBaseline}, captionType);
}

/// The switch levels its whole box itself, so the seat is only a dark frame for the lever.
void drawSeat(Surface& surface, const layout::Switch& lever) {
    surface.paint(roundedBox(boxOf(lever.box), 2.5f), finish::gap);
}

void drawNamedSeat(Surface& surface, Lettering& lettering, const layout::Switch& lever, std::string_view name,
                   const Type& type) {
    const Box box = boxOf(lever.box);
    drawSeat(surface, lever);
    // Half the cap height below the middle of the box centres the name on the lever; for a height
    // of 8 that is 4 units.
    lettering.print(name, {box.x2 + 5, box.center().y + type.capHeight / 2}, type, Align::left);
}

/// Draws keys that stand just below the rim of their pocket, so that the rim and the neighbours throw
/// a deep shadow on the one that sinks. Returns their boxes.
template <std::size_t KeyCount>
std::vector<Box> drawKeys(Surface& surface, const layout::Selector<KeyCount>& selector, float surroundDepth) {
    const float topDepth = surroundDepth - 1500;
    std::vector<Box> boxes;
    // The layout gives keys relative to their selector, while everything drawn here needs panel
    // coordinates.
    for (const zandrel::IntRect key : selector.keys)
        boxes.push_back(boxOf(key.translated({selector.box.x1, selector.box.y1})));
    // All pockets come before the first key. A pocket reaches half a unit beyond its key's box, so
    // in a single loop the pocket of one key could cut into a close neighbour already drawn.
    for (const Box box : boxes) {
        surface.paint(roundedBox(box.grown(0.5f), 1.5f), finish::seam);
        surface.level(roundedBox(box.grown(0.5f), 1), topDepth - 2600, 2.5f);
    }
    for (const Box box : boxes) {
        surface.paint(roundedBox(box.grown(-0.5f), 1.5f), finish::key);
        surface.level(roundedBox(box.grown(-2.5f), 1), topDepth, 2);
    }
    return boxes;
}

/// A frequency response that falls away to the right (1), to the left (-1) or not at all (0).
Shape responseCurve(Point center, float side) {
    std::vector<Point> points;
    for (int x = -13; x <= 13; ++x) {
        // The curve stays level until the slope sets in, then drops with the square. For side 1, x
        // = -2 gives a fall of 0 and a height of -5, and x = 13 gives 225 / 16 - 5, about 9 below
        // the centre, as y grows downwards. Side 0 gives a constant fall of 2, hence a flat line
        // at -4.75.
        const float fall = std::max(static_cast<float>(x) * side + 2, 0.0f);
        points.push_back(center + Point{static_cast<float>(x), fall * fall / 16 - 5});
    }
    return stroke(points, 2);
}

void drawVcaKeys(Surface& surface, Lettering& lettering) {
    const std::vector<Box> keys = drawKeys(surface, layout::vcaModeSelector, plateDepth);
    // Matched to the keys by index, so the order must follow the selector's, and the selector may
    // not have more keys than there are entries here.
    const std::pair<const char*, float> faces[]{{"GAIN", 0}, {"LOW", 1}, {"HIGH", -1}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        surface.paint(responseCurve(keys[i].center() + Point{0, -5}, faces[i].second), finish::ink);
        lettering.print(faces[i].first, keys[i].center() + Point{0, 16}, smallCaptionType);
    }
    lettering.print("VCA MODE", {keys[1].center().x, lowerRowBaseline}, captionType);
}

void drawRateKeys(Surface& surface, Lettering& lettering) {
    const std::vector<Box> keys = drawKeys(surface, layout::rateSelector, deckDepth);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Point center = keys[i].center();
        lettering.print("1", center + Point{0, -4.5f}, {8, 0, finish::ink});
        surface.paint(stroke({center - Point{6, 0}, center + Point{6, 0}}, 1), finish::ink);
        // Each key doubles the figure below the line, starting from 4: 1/4, 1/8, 1/16 and so on.
        lettering.print(std::to_string(4 << i), center + Point{0, 12.5f}, {8, 0, finish::ink});
    }
    lettering.print("RATE", {keys.back().x2 + 7, keys.back().center().y + 4}, captionType, Align::left);
}

/// Shows that the two small switches depend on the large one.
void drawSwitchTree(Surface& surface) {
    const Box master = boxOf(layout::sequencerSwitch.box);
    const Point start{master.center().x, master.y2 + 3};
    for (const layout::Switch& lever : {layout::seqDetSwitch, layout::retrigSwitch}) {
        // Both branches share the vertical from the master switch and turn off at the height of
        // their own lever, stopping 3 units short of it.
        const Point end{boxOf(lever.box).x1 - 3, boxOf(lever.box).center().y};
        surface.paint(stroke({start, {start.x, end.y}, end}, 1), finish::faintInk);
    }
}

void drawStepBed(Surface& surface, Lettering& lettering) {
    // Step cells are laid out relative to the sequencer display, so they are moved by its origin.
    const auto cell = [](int index) {
        return boxOf(
            layout::stepCell(index).translated({layout::sequencerDisplay.x1, layout::sequencerDisplay.y1}));
    };
    for (int step = 0; step < 16; ++step)
        surface.paint(roundedBox(cell(step).grown(1), 1.5f), finish::gap);
    // Dividers stand midway between steps 4 and 5, 8 and 9, and 12 and 13. They follow the cells'
    // dark surrounds, which could otherwise cover them.
    for (int step = 4; step < 16; step += 4) {
        const float x = (cell(step - 1).x2 + cell(step).x1) / 2;
        surface.paint(stroke({{x, cell(step).y1}, {x, cell(step).y2}}, 1), finish::faintInk);
    }
    for (int step = 0; step < 16; step += 4)
        lettering.print(std::to_string(step + 1), {cell(step).center().x, 530}, scaleType);
}

void drawDie(Surface& surface, Lettering& lettering) {
    const Box box = boxOf(layout::diceButton);
    surface.paint(roundedBox(box, 4), finish::graphite);
    surface.level(roundedBox(box.grown(-2), 2), deckDepth + 6000, 2.5f);
    // The signs place one pip in the middle and four around it, each 4 units away in x and y.
    for (const Point pip : {Point{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        surface.paint(disc(box.center() + pip * 4, 1.6f), finish::paleInk);
    lettering.print("DICE", {box.center().x, box.y2 + 10}, {6, 0, finish::faintInk});
}

} // namespace

void drawGateControls(Surface& surface, Lettering& lettering) {
    drawTimeKnob(surface, lettering, layout::attackKnob, "ATTACK", "200 MS");
    drawTimeKnob(surface, lettering, layout::releaseKnob, "RELEASE", "1.5 S");
    drawSmoothKnob(surface, lettering);

    const Box oversampling = boxOf(layout::oversamplingSwitch.box);
    // Only the ring is raised, since the switch levels its own box. The corner radii grow with the
    // boxes, 2 + 4, 2 + 6.5 and 2 + 7.5, which keeps the frames concentric.
    const Shape bezel = outline(roundedBox(oversampling.grown(4), 6), 2);
    surface.paint(roundedBox(oversampling.grown(7.5f), 9.5f), finish::seam);
    surface.paint(roundedBox(oversampling.grown(6.5f), 8.5f), finish::aluminium);
    surface.level(bezel, plateDepth + 4000, 2.5f);
    drawSeat(surface, layout::oversamplingSwitch);
    lettering.print("OVERSAMPLING", {oversampling.center().x, lowerRowBaseline}, captionType);
    drawVcaKeys(surface, lettering);
}

void drawSequencerControls(Surface& surface, Lettering& lettering) {
    drawNamedSeat(surface, lettering, layout::sequencerSwitch, "SEQUENCER", {8, 0.4f, finish::ink});
    drawNamedSeat(surface, lettering, layout::seqDetSwitch, "SEQ+DET", smallCaptionType);
    drawNamedSeat(surface, lettering, layout::retrigSwitch, "RETRIG", smallCaptionType);
    drawSwitchTree(surface);
    drawRateKeys(surface, lettering);
    drawStepBed(surface, lettering);
    drawDie(surface, lettering);
}

} // namespace artwork
