/*
 * Builds the panel from back to front: plate, deck and foot, then the sunken displays, the printed
 * scales and last the controls. Painting sets the finish of an area and levelling its depth, where
 * a larger depth is nearer the viewer. Lettering goes straight onto the same surface, so whatever
 * lies beneath a text has to be drawn before it. Many positions come from the shared layout, so
 * moving a control there moves its artwork too.
 */
#include "artwork/background.h"

#include "artwork/controls.h"

#include <cmath>

namespace artwork {
namespace {

constexpr float titleBaseline = 22;
constexpr float levelScaleBaseline = 366;
constexpr float footTop = 535;
constexpr float wellDrop = 11000;
constexpr float footDepth = plateDepth - 2000;
/// Shapes that run off the sides end this far out, where their bevels cannot be seen.
constexpr float offLeft = -20, offRight = layout::designSize.x + 20;

// The gap finish reaches one unit past the floor and the glass then covers all but that rim; in
// the other order the gap would hide the glass. The floor lies 11000 below the given surround,
// which is why the well in the foot passes footDepth.
void drawWell(Surface& surface, zandrel::IntRect area, const Finish& glass, float surroundDepth) {
    const Shape floor = roundedBox(boxOf(area).grown(0.5f), 2);
    surface.level(floor, surroundDepth - wellDrop, 3.5f);
    surface.paint(grown(floor, 1), finish::gap);
    surface.paint(floor, glass);
}

void drawDisplay(Surface& surface, Lettering& lettering, zandrel::IntRect area, std::string_view title) {
    drawWell(surface, area, finish::glass, plateDepth);
    lettering.print(title, {boxOf(area).center().x, titleBaseline}, captionType);
}

/// The gain map and the meter have the same scale, so one column of figures between them serves both.
void drawLevelScales(Lettering& lettering) {
    const Box map = boxOf(layout::gainMap);
    const Box plot = map.grown(-layout::plotMargin);
    const float columnX = (map.x2 + boxOf(layout::levelDisplay).x1) / 2;
    for (int level = -60; level <= 0; level += 20) {
        // Runs from 0 at the plot's floor to 1 at its ceiling. The vertical lerp below starts at
        // y2 because y grows downwards, so louder levels land higher.
        const float share = (level - layout::plotFloorDb) / (layout::plotCeilingDb - layout::plotFloorDb);
        const std::string text = level == 0 ? "0" : "−" + std::to_string(-level);
        // The anchor is a baseline, so half the cap height, 3.25 units here, is added to centre
        // the figure on its level.
        lettering.print(text, {columnX, std::lerp(plot.y2, plot.y1, share) + scaleType.capHeight / 2},
                        scaleType);
        lettering.print(text, {std::lerp(plot.x1, plot.x2, share), levelScaleBaseline}, scaleType);
    }
    lettering.print("dB", {columnX, plot.y1 + scaleType.capHeight / 2}, scaleType);
    lettering.print("IN", {plot.x1, levelScaleBaseline}, scaleType);
    lettering.print("OUT", {map.x1 / 2 - 0.5f, plot.y1 + scaleType.capHeight / 2}, scaleType);
}

/// The sequencer stands on a level of its own, which steps down to pass beneath the gate's controls.
void drawDeck(Surface& surface) {
    // The corners are set in by the radius that growing adds back: 383 - 8 puts the upper edge at
    // 375, and 356 + 8 puts the step at 364. The bottom edge grows as well, to 543, so the foot,
    // whose top is at 535, must be drawn later to cover it.
    constexpr float radius = 8, upper = 375 + radius, lower = 463 + radius, side = 364 - radius;
    const Shape deck = grown(polygon({{offLeft, upper},
                                      {side, upper},
                                      {side, lower},
                                      {offRight, lower},
                                      {offRight, footTop},
                                      {offLeft, footTop}}),
                             radius);
    surface.paint(grown(deck, 1.25f), finish::deck);
    surface.level(deck, deckDepth, 2.5f);
}

void drawFoot(Surface& surface, Lettering& lettering) {
    const Shape foot = roundedBox({offLeft, footTop, offRight, layout::designSize.y + 20}, 0);
    surface.paint(grown(foot, 0.5f), finish::foot);
    surface.level(foot, footDepth, 2.5f);
    drawWell(surface, layout::hintBar, finish::darkGlass, footDepth);

    const float middle = boxOf(layout::hintBar).center().y;
    const float makerX = boxOf(layout::logo).x2 + 10;
    lettering.print("HALVORN", {makerX, middle - 1}, {10, 2.4f, finish::paleInk}, Align::left);
    lettering.print("AUDIO", {makerX, middle + 12}, {7, 3, finish::dimInk}, Align::left);

    const float productX = boxOf(layout::envelopeDisplay).x2;
    lettering.print("QUORVANE", {productX, middle + 4}, {19, 5, finish::paleInk}, Align::right);
    lettering.print("RHYTHMIC GATE", {productX, middle + 19}, {7, 3, finish::salmon}, Align::right);
}

} // namespace

Surface drawBackground(Bytes faceFile) {
    Surface surface{layout::designSize, finish::plate};
    // Keeps a reference to the surface, which therefore has to be declared first.
    Lettering lettering{surface, std::move(faceFile)};
    surface.paint(surface.everywhere(), finish::plate);
    surface.level(surface.everywhere(), plateDepth, 1);

    drawDeck(surface);
    drawFoot(surface, lettering);
    drawDisplay(surface, lettering, layout::gainMap, "THRESHOLD AND MIX");
    drawDisplay(surface, lettering, layout::levelDisplay, "LEVEL");
    drawDisplay(surface, lettering, layout::envelopeDisplay, "ATTACK, HOLD AND RELEASE");
    drawLevelScales(lettering);
    lettering.print("MS", {boxOf(layout::envelopeDisplay).x2, titleBaseline}, scaleType, Align::right);
    // The light at the foot of the meter is also the button that opens the gate by hand.
    lettering.print("OPEN", {boxOf(layout::levelDisplay).x1 - 5, levelScaleBaseline}, smallCaptionType,
                    Align::right);
    drawGateControls(surface, lettering);
    drawSequencerControls(surface, lettering);
    return surface;
}

} // namespace artwork
