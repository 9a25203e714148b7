/*
 * Draws one scene of paths, gradients, direct primitives and text twice, once over the whole sheet
 * and once tile by tile, and requires nearly the same pixels. One Sampler serves both passes, so
 * its canvas and font carry on from one area to the next. Paths are given in sheet coordinates,
 * while gradient points and the direct primitives count from the area's corner.
 */
#include "support/sheet.h"
#include "support/test_images.h"
#include "zandrel/canvas/shapes.h"
#include "zandrel/graphics/draw.h"
#include "zandrel/graphics/font.h"
#include "zandrel/graphics/text_face.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel;
using namespace support;

namespace {

constexpr ColorRgba8 salmon{251, 198, 198, 255};
constexpr ColorRgba8 ice{170, 255, 255, 255};

/// One of everything, drawn into one area of the sheet as an element draws a dirty rectangle.
class Sampler {
public:
    void draw(ImageView<ColorRgba8> sheet, IntRect area) {
        // Set before anything is drawn, because useGradient and drawPrimitivesAndText subtract it.
        origin = toFloat(area.origin());
        fillPixels(sheet.crop(area), {44, 52, 62, 255});
        canvas.begin(sheet, area);
        drawShapes();
        drawGradients();
        drawPrimitivesAndText(sheet.crop(area));
    }

private:
    void drawShapes() {
        canvas.useColor(salmon);
        drawStar({45, 50}, WindingRule::nonZero);
        drawStar({125, 50}, WindingRule::evenOdd);
        canvas.moveTo(205, 50);
        // Clockwise from 0.6 to -0.6 goes the long way round, so the sector leaves a gap of 1.2
        // radians on the right.
        canvas.addArc(205, 50, 35, 0.6f, -0.6f, false);
        canvas.fill();

        canvas.useColor(ice);
        fillSquareFrame(canvas, 280.3f, 50.3f, 25, 19);
        fillThickQuadCurve(canvas, {320, 85}, {325, 15}, {390, 15}, 4);
        for (float x = 400; x < 480; x += 12)
            fillThickSegment(canvas, {410, 85}, {x, 15}, 1.5f);
    }

    // The corners follow each other at 144 degrees, so the outline crosses itself: the non-zero
    // rule fills the pentagon in the middle and the even-odd rule leaves it empty.
    void drawStar(FloatPoint center, WindingRule rule) {
        canvas.state.windingRule = rule;
        canvas.moveTo(center.x, center.y - 38);
        for (const float angle : {2.5133f, 5.0265f, 1.2566f, 3.7699f})
            canvas.lineTo(center + FloatPoint{std::sin(angle), -std::cos(angle)} * 38);
        canvas.fill();
    }

    void drawGradients() {
        useGradient(GradientType::linear, {10, 100}, {150, 170});
        canvas.addRect(10, 100, 140, 70);
        canvas.fill();
        useGradient(GradientType::elliptical, {200, 135}, {230, 115});
        canvas.fillCircle(200, 135, 38);
    }

    void useGradient(GradientType type, FloatPoint start, FloatPoint end) {
        CanvasGradient& gradient = canvas.newGradient();
        gradient.type = type;
        gradient.start = start - origin;
        gradient.end = end - origin;
        gradient.radius = 20;
        gradient.addColorStop(0.0f, ice);
        gradient.addColorStop(0.5f, salmon);
        gradient.addColorStop(1.0f, salmon.withAlpha(30));
        canvas.useGradient(gradient);
    }

    void drawPrimitivesAndText(ImageView<ColorRgba8> view) {
        const auto [x, y] = FloatPoint{290, 135} - origin;
        fillRingSector(view, x, y, 28, 35, 2.36f, 7.07f, salmon);
        fillRimmedDisc(view, x, y, 19, 20, ice);
        fillRimmedDisc(view, x + 80, y, 0, 35, ice, 0.7f);
        fillRectSmooth(view, x + 130.5f, y - 30.25f, x + 175.25f, y + 30.5f, salmon, 0.6f);
        // The baselines grow with the size and come to 190.8, 204.4 and 245.2 on the sheet. The
        // lone byte FF is not valid UTF-8, so the font meets malformed input too.
        for (const float size : {12.0f, 16.0f, 28.0f})
            font.drawTextLine(view, "Threshold = -24.5 dB (1/16) \xC2\xB5s \xFF",
                              FloatPoint{240, 150 + 3.4f * size} - origin, TextAnchor::baseline,
                              {size, 0, {250, 250, 250, 255}});
    }

    FloatPoint origin;
    VectorCanvas canvas;
    Font font{textFaceFile()};
};

} // namespace

TEST(Sheet, ShowsNoSeamsWhenDrawnInTiles) {
    Sampler sampler;
    OwnedImage<ColorRgba8> whole{480, 260};
    OwnedImage<ColorRgba8> tiled{480, 260};
    sampler.draw(whole.view(), whole.view().bounds());
    // The tile sides do not divide the sheet: the last column starts at 427 and is cut to 53
    // pixels, the last row starts at 235 and is cut to 25.
    for (int y = 0; y < tiled.height(); y += 47) {
        for (int x = 0; x < tiled.width(); x += 61)
            sampler.draw(tiled.view(), intersection(IntRect::fromSize(x, y, 61, 47), tiled.view().bounds()));
    }
    // Saved before the comparison, because a failing ASSERT leaves the test at once.
    saveSheet(tiled.view(), "drawing", 2);

    // Edge pixels and runs round differently, and a tile's sides turn one into the other.
    for (int y = 0; y < tiled.height(); ++y) {
        for (int x = 0; x < tiled.width(); ++x)
            ASSERT_NEAR(tiled.view().at(x, y).g, whole.view().at(x, y).g, 3) << IntPoint{x, y};
    }
}
