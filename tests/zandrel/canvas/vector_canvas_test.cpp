/*
 * Tests the canvas from its rasteriser up to the shape helpers by drawing onto a small image and
 * reading pixels back. The fixture paints white on transparent black, so one channel gives the
 * coverage, and summing it gives an area that can be set against geometry. Each restart replaces
 * the image and begins the canvas again, which resets its state. Random polygons are checked
 * against an independent clipper in double precision, and other tests pin down transforms, arcs,
 * gradients, blend modes, clipping, extreme numbers and allocations.
 */
#include "zandrel/canvas/vector_canvas.h"

#include "support/allocation_counter.h"
#include "support/test_images.h"
#include "zandrel/canvas/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace zandrel;
using namespace support;

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr ColorRgba8 white{255, 255, 255, 255};

using Polygon = std::vector<Point<double>>;

/// The part of a polygon where dot(point, normal) is at least `offset`.
Polygon cut(const Polygon& polygon, Point<double> normal, double offset) {
    // Walks the edges, keeping corners on the inner side and adding a point where an edge crosses
    // the line. With depths 3 and -1 that point lies 3/4 of the way from a to b. The divisor
    // cannot be zero, since just one of the depths is negative.
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point<double> a = polygon[i];
        const Point<double> b = polygon[(i + 1) % polygon.size()];
        const double depthA = dot(a, normal) - offset;
        const double depthB = dot(b, normal) - offset;
        if (depthA >= 0)
            kept.push_back(a);
        if ((depthA >= 0) != (depthB >= 0))
            kept.push_back(a + (b - a) * (depthA / (depthA - depthB)));
    }
    return kept;
}

// Cuts the polygon down to the pixel's four sides and sums the cross products of what is left. The
// result counts windings: a region wound twice counts double, and opposite windings cancel.
double signedAreaInPixel(const Polygon& polygon, int x, int y) {
    const Polygon part = cut(cut(cut(cut(polygon, {1, 0}, x), {-1, 0}, -x - 1), {0, 1}, y), {0, -1}, -y - 1);
    double area = 0;
    for (std::size_t i = 0; i < part.size(); ++i)
        area += cross(part[i], part[(i + 1) % part.size()]) / 2;
    return area;
}

class Canvas : public testing::Test {
protected:
    Canvas() { restart(); }

    /// White on transparent black, so that a channel shows the coverage.
    void restart(IntPoint size = {125, 64}) {
        // The view refers to the image's pixels, so it has to be taken again after the image is
        // replaced and before the canvas gets it.
        image = filledImage<ColorRgba8>(size.x, size.y, {});
        view = image.view();
        canvas.begin(view);
        // Has to follow begin, which sets the colour back to black.
        canvas.useColor(white);
    }

    int at(int x, int y) const { return view.at(x, y).r; }

    /// In pixels. It is up to 0.8 % short, because full coverage next to an edge paints 253.
    double inkedArea(IntRect area = {0, 0, 125, 64}) const {
        double sum = 0;
        for (int y = area.y1; y < area.y2; ++y) {
            for (int x = area.x1; x < area.x2; ++x)
                sum += at(x, y) / 255.0;
        }
        return sum;
    }

    // Both stops are opaque, so here `at` shows the position along the ramp and not the coverage.
    void useRamp(GradientType type, FloatPoint start, FloatPoint end, float radius = 0) {
        CanvasGradient& gradient = canvas.newGradient();
        gradient.type = type;
        gradient.start = start;
        gradient.end = end;
        gradient.radius = radius;
        gradient.addColorStop(0, {0, 0, 0, 255});
        gradient.addColorStop(1, white);
        canvas.useGradient(gradient);
    }

    // The rectangle reaches from -1000 to 1000 both ways, so its edges lie far outside the images
    // used here.
    void fillEverything() {
        canvas.addRect(-1000, -1000, 2000, 2000);
        canvas.fill();
    }

    OwnedImage<ColorRgba8> image;
    ImageView<ColorRgba8> view;
    VectorCanvas canvas;
};

} // namespace

TEST_F(Canvas, CoversEachPixelByThePolygonsExactArea) {
    std::minstd_rand random{1};
    // Gives multiples of 1/256 from -8 to just under 22, so corners fall both inside and outside
    // the image. Every eighth round is nine times as large, and float still holds these values
    // exactly.
    const auto coordinate = [&](int round) {
        return (double(random() % 7680) - 2048) / 256 * (round % 8 == 0 ? 9 : 1);
    };
    for (int round = 0; round < 240; ++round) {
        restart({11 + round % 4, 13});
        const bool evenOdd = round % 2 == 1;
        canvas.state.windingRule = evenOdd ? WindingRule::evenOdd : WindingRule::nonZero;
        Polygon polygon(3 + round % 7);
        for (Point<double>& corner : polygon)
            corner = {coordinate(round), coordinate(round)};
        // Upright edges take a path of their own through the rasteriser.
        for (std::size_t i = 0; round % 3 == 0 && i + 1 < polygon.size(); i += 2) {
            // Upright and level edges take turns. With four corners the last step wraps round to
            // corner 0 and the result is a rectangle.
            polygon[i + 1].x = polygon[i].x;
            polygon[(i + 2) % polygon.size()].y = polygon[i + 1].y;
        }
        // Starting at the last corner lets the loop draw the closing edge as well.
        canvas.moveTo(float(polygon.back().x), float(polygon.back().y));
        for (const Point<double> corner : polygon)
            canvas.lineTo(float(corner.x), float(corner.y));
        canvas.fill();

        for (int i = 0; i < view.width * view.height; ++i) {
            const IntPoint pixel{i % view.width, i / view.width};
            // The rules apply to the signed area within the pixel: 1.25 gives 1 under the non-zero
            // rule and 0.75 under even-odd, its distance from the nearest even number.
            const double area = signedAreaInPixel(polygon, pixel.x, pixel.y);
            const double expected =
                evenOdd ? std::abs(std::remainder(area, 2.0)) : std::min(std::abs(area), 1.0);
            // A full pixel reads 253 beside an edge and 255 inside a run, so 254 is the middle to
            // measure from.
            ASSERT_NEAR(at(pixel.x, pixel.y), 254 * expected, 3.5) << "round " << round << " at " << pixel;
        }
    }
}

TEST_F(Canvas, AnAlmostUprightEdgeLeavesNoDotWhereItChangesColumn) {
    restart({16, 400});
    // The left edge drifts by 1/256 of a pixel over 400 rows, so column 7 is covered by 1/256 at
    // most, about one step of 255.
    fillPolygon(canvas, {{8, 0}, {12, 0}, {12, 400}, {8 - 1 / 256.0f, 400}});
    for (int y = 0; y < 400; ++y)
        ASSERT_LE(at(7, y), 1) << y;
}

TEST_F(Canvas, FillsWholePixelsExactlyAndConsumesThePath) {
    canvas.addRect(0, 0, 100, 50);
    // Drops the first rectangle, which would otherwise widen the painted area to the image's
    // corner.
    canvas.beginPath();
    canvas.translate(4, 3);
    canvas.addRect(6, 7, 10, 10);
    canvas.fill();
    EXPECT_EQ(paintedArea(view), (IntRect{10, 10, 20, 20}));
    EXPECT_EQ(at(10, 10), 253);
    EXPECT_EQ(view.at(12, 10), white);

    // The image is cleared first, so that a second fill of a path that was still there would show.
    fillPixels(view, {});
    canvas.state.blendMode = BlendMode::add;
    canvas.fill();
    EXPECT_EQ(paintedArea(view), IntRect{});
}

TEST_F(Canvas, BeginsAfreshInOpaqueBlack) {
    // The offset, the blend mode and the fixture's white are all in force here; the rectangle at
    // the corner and its black colour show that begin drops the offset and the white.
    canvas.translate(30, 30);
    canvas.state.blendMode = BlendMode::add;
    canvas.begin(view);
    canvas.addRect(0, 0, 16, 8);
    canvas.fill();
    EXPECT_EQ(paintedArea(view), (IntRect{0, 0, 16, 8}));
    EXPECT_EQ(view.at(8, 4), (ColorRgba8{0, 0, 0, 255}));
}

TEST_F(Canvas, AppliesTheWholeTransform) {
    // The pairs are the two rows and then the offset: x' = 50 - 2y and y' = 3x. The translation
    // acts first, so a point goes to (50 - 2(y + 2), 3(x + 1)), and the 4 by 5 rectangle spans 36
    // to 46 and 3 to 15.
    canvas.state.transform = {{0, -2}, {3, 0}, {50, 0}};
    canvas.translate(1, 2);
    canvas.addRect(0, 0, 4, 5);
    canvas.fill();
    EXPECT_EQ(paintedArea(view), (IntRect{36, 3, 46, 15}));
}

TEST_F(Canvas, CurvesEncloseTheirAreas) {
    canvas.fillCircle(30, 32, 28);
    EXPECT_NEAR(inkedArea(), pi * 28 * 28, 30);
    EXPECT_EQ(paintedArea(view), (IntRect{2, 4, 58, 60}));

    restart();
    canvas.moveTo(0, 0);
    // The curve peaks at 60, half the control point's height, and encloses two thirds of the 120
    // by 60 box around it.
    canvas.quadTo(60, 120, 120, 0);
    canvas.fill();
    EXPECT_NEAR(inkedArea(), 120 * 60 * 2 / 3, 30);

    // A loop that ends where it starts encloses 3/20 of its control points' cross product.
    restart();
    canvas.cubicTo(120, 0, 0, 120, 0, 0);
    canvas.cubicTo(120, 60, 120, 60, 120, 60);
    canvas.lineTo(120, 0);
    canvas.fill();
    EXPECT_NEAR(inkedArea(), 120 * 120 * 3 / 20, 30);
}

TEST_F(Canvas, ArcsSweepTheWayTheyAreTold) {
    // With y pointing down, angles grow clockwise on screen. A sweep past a full turn in the given
    // direction becomes one whole circle, while one against it is wrapped: clockwise from pi to -4
    // pi is half a turn. Equal angles draw nothing.
    const struct {
        float start, end;
        bool anticlockwise;
        std::array<int, 4> quadrants; // Clockwise from the lower right.
    } cases[] = {
        {0, pi / 2, false, {1, 0, 0, 0}},   {0, -pi / 2, false, {1, 1, 1, 0}},
        {0, -pi / 2, true, {0, 0, 0, 1}},   {0, pi / 2, true, {0, 1, 1, 1}},
        {1, 99, false, {1, 1, 1, 1}},       {1, -99, true, {1, 1, 1, 1}},
        {pi, -4 * pi, false, {0, 0, 1, 1}}, {1, 1, false, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        restart();
        canvas.moveTo(32, 32);
        canvas.addArc(32, 32, 30, c.start, c.end, c.anticlockwise);
        canvas.fill();
        auto expected = c.quadrants.begin();
        // The corners are listed in the same order as the quadrants, because `expected` moves on
        // with each one. A full quarter of radius 30 holds pi * 225 pixels.
        for (const IntPoint corner : {IntPoint{32, 32}, {0, 32}, {0, 0}, {32, 0}})
            EXPECT_NEAR(inkedArea(IntRect::fromSize(corner.x, corner.y, 32, 32)), *expected++ * pi * 225, 10)
                << c.end;
    }
}

TEST_F(Canvas, GradientsRunBetweenTheirPoints) {
    // The position is the projection onto the line between the points. Both (36, 26) and (52, 10)
    // project to its middle, and points beyond the ends take the colour of the nearer end.
    useRamp(GradientType::linear, {20, 10}, {52, 42});
    fillEverything();
    EXPECT_EQ(at(5, 5), 0);
    EXPECT_NEAR(at(36, 26), 127, 2);
    EXPECT_NEAR(at(52, 10), 127, 2);
    EXPECT_NEAR(at(100, 60), 254, 2);

    restart();
    // One half-axis runs from start to end and is 40 long; the radius of 20 is the other. (44, 18)
    // lies 20 along the first and (66, 22) lies 10 along the second, so both are halfway.
    useRamp(GradientType::elliptical, {60, 30}, {92, 54}, 20);
    fillEverything();
    EXPECT_EQ(at(60, 30), 0);
    EXPECT_NEAR(at(44, 18), 127, 2);
    EXPECT_NEAR(at(66, 22), 127, 2);

    restart();
    // Equal points give the ramp no length to divide by, and the result must not run to white.
    useRamp(GradientType::linear, {20, 10}, {20, 10});
    fillEverything();
    EXPECT_EQ(inkedArea(), 0);
}

TEST_F(Canvas, HandsOutEachGradientOnceUntilItBeginsAgain) {
    CanvasGradient& first = canvas.newGradient();
    first.addColorStop(0, white);
    EXPECT_NE(&canvas.newGradient(), &first);
    restart();
    // The same object comes back emptied, so a reference kept across begin stays valid but soon
    // belongs to a new gradient.
    EXPECT_EQ(&canvas.newGradient(), &first);
    EXPECT_EQ(first.stops.stopCount(), 0);
}

TEST_F(Canvas, BlendModesMeetWhatIsThere) {
    // Sums stop at 255 and differences at 0. Lighten and darken read the 100 underneath as 99, and
    // a mode outside the enumeration replaces the pixel with the opaque colour.
    const std::pair<BlendMode, ColorRgba8> cases[] = {
        {BlendMode::add, {255, 110, 100, 255}},   {BlendMode::subtract, {0, 90, 100, 255}},
        {BlendMode::lighten, {200, 99, 99, 255}}, {BlendMode::darken, {99, 10, 0, 255}},
        {BlendMode{7}, {200, 10, 0, 255}},
    };
    for (const auto& [mode, expected] : cases) {
        fillPixels(view, {100, 100, 100, 100});
        canvas.state.blendMode = mode;
        canvas.useColor({200, 10, 0, 255});
        fillEverything();
        EXPECT_EQ(view.at(50, 30), expected);
    }
}

TEST_F(Canvas, ABlendModeCarriesNothingOverFromRowToRow) {
    canvas.state.blendMode = BlendMode::add;
    // Each row is shorter than the one above, so pixels left over from a longer row would be added
    // to the right of the slope.
    fillPolygon(canvas, {{0, 0}, {60, 0}, {0, 60}});
    EXPECT_NEAR(inkedArea(), 60 * 60 / 2, 15);
}

TEST_F(Canvas, TouchesNothingOutsideItsTarget) {
    for (int mode = 0; mode < 5; ++mode) {
        for (int width = 0; width < 9; ++width) {
            restart({20, 6});
            const IntRect area = IntRect::fromSize(5, 1, width, 4);
            // This begin resets the colour, so the solid widths paint opaque black, which still
            // counts as painted. Widths 0, 3 and 6 use a gradient instead, and the blend mode has
            // to be set afterwards.
            canvas.begin(view, area);
            canvas.state.blendMode = BlendMode{mode};
            if (width % 3 == 0)
                useRamp(GradientType::linear, {0, 0}, {9, 9});
            fillPolygon(canvas, {{5, 1}, {99, 1}, {99, 99}, {5, 99}});
            EXPECT_EQ(paintedArea(view), width == 0 ? IntRect{} : area);
        }
    }
}

TEST_F(Canvas, TheRasteriserKeepsToAClipInsideTheTarget) {
    const IntRect clip{5, 3, 22, 9};
    const SolidFill solid{white};
    ScanlineRasterizer rasterizer;
    for (const BlendMode mode : {BlendMode::sourceOver, BlendMode::add}) {
        restart();
        rasterizer.reset(clip);
        // The triangle holds the whole clip: at the clip's far corner 22/100 + 9/60 is 0.37, below
        // 1. The painted area must therefore equal the clip.
        rasterizer.lineTo({100, 0});
        rasterizer.lineTo({0, 60});
        rasterizer.closePath();
        rasterizer.rasterize(view, {solid, WindingRule::nonZero}, mode);
        EXPECT_EQ(paintedArea(view), clip);
    }
}

TEST_F(Canvas, TakesInfinityAsFarAwayAndDrawsNothingForNaN) {
    fillVerticalBar(canvas, 10, 20, INFINITY, 4);
    EXPECT_EQ(paintedArea(view), (IntRect{8, 20, 12, 64}));

    const auto drawEveryKindOfPath = [&](float value) {
        restart();
        fillPolygon(canvas, {{0, 0}, {50, 50}, {value, 9}});
        fillThickQuadCurve(canvas, {5, 5}, {value, -value}, {50, 5}, 3);
        canvas.cubicTo(value, 0, 0, value, 9, 9);
        canvas.addArc(20, 20, 10, 0, value, false);
        canvas.fill();
        canvas.fillCircle(20, 20, value);
    };
    // NaN comes last because each call restarts the image and only the last one is examined. The
    // other values only have to get through.
    for (const float value : {INFINITY, -INFINITY, 3e38f, 1e9f, 1e-30f, NAN})
        drawEveryKindOfPath(value);
    EXPECT_EQ(paintedArea(view), IntRect{});

    fillVerticalBar(canvas, 10, 20, 30, 4);
    EXPECT_EQ(paintedArea(view), (IntRect{8, 20, 12, 30})) << "the next path is not spoilt";
}

TEST_F(Canvas, AllocatesNothingOnceWarm) {
    const auto drawFrame = [&] {
        // A small area and then the full one, so the second frame also shrinks the target and
        // grows it again.
        for (const IntRect area : {IntRect{0, 0, 9, 9}, view.bounds()}) {
            canvas.begin(view, area);
            canvas.fillCircle(30, 30, 25);
            useRamp(GradientType::linear, {0, 0}, {9, 9});
            canvas.state.blendMode = BlendMode::add;
            fillThickQuadCurve(canvas, {0, 0}, {60, 90}, {120, 0}, 3);
        }
    };
    drawFrame();
    // Counting starts after the first frame, which is allowed to allocate.
    const AllocationCounter allocations;
    drawFrame();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST_F(Canvas, BarsAndSegmentsAreAsThickAsAsked) {
    // The ends are given from right to left, and the thickness of 4 is spread evenly about y = 20.
    fillHorizontalBar(canvas, 110, 10, 20, 4);
    EXPECT_EQ(paintedArea(view), (IntRect{10, 18, 110, 22}));

    restart();
    // The segment is 50 long, from legs of 40 and 30, so 4 times that is 200.
    fillThickSegment(canvas, {10, 10}, {50, 40}, 4);
    EXPECT_NEAR(inkedArea(), 200, 3);

    restart();
    canvas.addRect(1, 1, 2, 2);
    // A segment this short has no usable direction and must add nothing to the square.
    fillThickSegment(canvas, {10, 10}, {10.00005f, 10}, 4);
    canvas.fill();
    EXPECT_EQ(paintedArea(view), (IntRect{1, 1, 3, 3}));
}

TEST_F(Canvas, SquareFramesHaveNoCracksAtTheCorners) {
    for (const WindingRule rule : {WindingRule::nonZero, WindingRule::evenOdd}) {
        for (const float innerHalf : {0.0f, 6.0f, 10.0f}) {
            restart();
            canvas.state.windingRule = rule;
            fillSquareFrame(canvas, 30, 30, 10, innerHalf);
            // The outer square is 20 wide and the hole twice innerHalf: 6 leaves 400 - 144 = 256,
            // and 10 leaves nothing. The tolerance is the shortfall that inkedArea allows.
            const double expected = 400 - 4 * innerHalf * innerHalf;
            EXPECT_NEAR(inkedArea(), expected, expected * 0.008);
        }
    }
}

TEST_F(Canvas, ThickCurvesNarrowInTheMiddleAndAtALegWithoutLength) {
    // Over a column one pixel wide, the inked area is the thickness at that place.
    fillThickQuadCurve(canvas, {0, 10}, {50, 10}, {100, 10}, 4);
    EXPECT_NEAR(inkedArea({0, 0, 1, 64}), 4, 0.1);
    EXPECT_NEAR(inkedArea({50, 0, 51, 64}), 2, 0.1);

    restart();
    // The first leg has no length and so no normal, which is why the thickness starts at 0.
    fillThickQuadCurve(canvas, {0, 10}, {0, 10}, {100, 10}, 4);
    EXPECT_NEAR(inkedArea({0, 0, 1, 64}), 0, 0.2);
    EXPECT_NEAR(inkedArea({99, 0, 100, 64}), 4, 0.1);
}

TEST_F(Canvas, ThickCurvesTakeTheMeanOfBothNormalsAtTheBend) {
    // The legs' normals are (-4, 3) and (4, 3), so the outlines' middles lie (3 - 5 + 3) / 2 from the
    // curve's.
    fillThickQuadCurve(canvas, {20, 6}, {50, 46}, {80, 6}, 10);
    // Half a pixel to each side of the curve makes it 1 thick, over two columns.
    EXPECT_NEAR(inkedArea({49, 0, 51, 64}), 2 * 1, 0.3);
    EXPECT_NEAR(inkedArea({0, 0, 50, 64}), inkedArea({50, 0, 100, 64}), 1);
}
