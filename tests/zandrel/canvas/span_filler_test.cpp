/*
 * Compares span filling and row blending byte for byte with plain reference versions, and checks
 * the lookup table that a gradient builds. The coverage test feeds the same random area changes to
 * both sides, row by row, over images that start out equal. The gradient test reuses one object,
 * so clearing and rebuilding are checked along with the colours.
 */
#include "zandrel/canvas/span_filler.h"

#include "support/reference_graphics.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zandrel;
using namespace support;

namespace {

constexpr ColorRgba8 red{255, 0, 0, 255};
constexpr ColorRgba8 blue{0, 0, 255, 255};

/// The areas favour the thresholds at which a run turns invisible or opaque, and whole windings.
template <typename Fill>
void checkAgainstTwin(const Fill& fill, WindingRule rule) {
    constexpr std::array notableAreas{0, 127, 128, -128, 32640, 32641, 32768, -32768, 65408, 65536, -98304};
    // The fixed seed repeats the same sequence in each call, so a failure can be reproduced.
    std::minstd_rand random{1};
    CoverageRow coverage;
    ReferenceCoverageRow twin;
    // The widest row comes first, so that anything left in the coverage buffers would show up in
    // the narrower ones.
    for (const int width : {600, 1, 2, 3, 4, 37, 254, 255, 256}) {
        // Both images take the same third argument and so begin with the same pixels, which
        // blending needs for a fair comparison.
        auto image = randomImage<ColorRgba8>(width, 24, width);
        auto expected = randomImage<ColorRgba8>(width, 24, width);
        coverage.prepare(width);
        twin.prepare(width);
        for (int y = 0; y < image.height(); ++y) {
            // Steps may be 0, which adds twice to one column, and grow with y: at most 1 in row 0
            // but up to 47 in row 23, for long runs. Columns reach width + 1, past the last pixel.
            for (int column = int(random() % 3), area = 0; column <= width + 1;
                 column += int(random() % (2 * y + 2))) {
                // This is the running sum wanted from here on, so add gets only the difference:
                // going from 128 to 32768 adds 32640.
                const int next = random() % 2 ? notableAreas[random() % notableAreas.size()]
                                              : int(random() % 160000) - 80000;
                coverage.add(column, next - area);
                twin.add(column, next - area);
                area = next;
            }
            // Neither buffer is prepared again between rows, so each filler has to leave its own
            // ready for the next row.
            SpanFiller{fill, rule}(coverage, image.view().crop({0, y, width, y + 1}), y);
            twin.fillSpan(fill, rule, expected.view().rowSpan(y), y);
        }
        EXPECT_EQ(differingArea(image.view(), expected.view()), IntRect{}) << width;
    }
}

} // namespace

TEST(SpanFiller, AllSixGiveTheBytesOfTheirScalarTwins) {
    Gradient gradient;
    gradient.addStop(0.0f, {250, 10, 30, 255});
    gradient.addStop(1.0f, {0, 255, 130, 20});
    for (const WindingRule rule : {WindingRule::nonZero, WindingRule::evenOdd}) {
        checkAgainstTwin(SolidFill{{255, 128, 3, 255}}, rule);
        checkAgainstTwin(SolidFill{{20, 255, 99, 140}}, rule);
        checkAgainstTwin(LinearFill{&gradient, {20.5f, 3.0f}, {1.3f, -2.1f}}, rule);
        // With 1e20 the gradient positions leave the range of a 32-bit integer, and both sides
        // must still agree.
        checkAgainstTwin(LinearFill{&gradient, {20.0f, 3.0f}, {1e20f, 0.0f}}, rule);
        checkAgainstTwin(EllipticalFill{&gradient, {30.0f, 9.5f}, {1.1f, 0.4f}, {3.0f, -8.0f}}, rule);
    }
}

TEST(BlendMode, AllFourGiveTheBytesOfTheirScalarTwins) {
    const auto source = randomImage<ColorRgba8>(1001, 1, 1);
    const auto before = randomImage<ColorRgba8>(1001, 1, 2);
    for (const BlendMode mode :
         {BlendMode::add, BlendMode::subtract, BlendMode::lighten, BlendMode::darken}) {
        // Made anew for each mode, because combineRow overwrites it; `before` keeps the same
        // pixels for the reference. The odd width leaves a remainder after steps of any even size.
        auto target = randomImage<ColorRgba8>(1001, 1, 2);
        combineRow(mode, source.view().rowSpan(0), target.view().rowSpan(0));
        for (int x = 0; x < target.width(); ++x)
            ASSERT_EQ(target.view().at(x, 0),
                      referenceCombine(mode, source.view().at(x, 0), before.view().at(x, 0)));
    }
}

TEST(Gradient, BuildsItsTableFromStopsInAnyOrder) {
    // In turn: positions beyond 0 to 1 are clamped; two stops at one position make a hard edge in
    // the order added; NaN counts as 0 and colour fades along with alpha; one stop fills the
    // table; no stops leave it transparent.
    const struct {
        std::vector<std::pair<float, ColorRgba8>> stops;
        std::array<ColorRgba8, 4> entries; // 0, 127, 128 and 255.
    } cases[] = {
        {{{1.5f, blue}, {-1.0f, red}}, {{red, {128, 0, 126, 255}, {127, 0, 127, 255}, {0, 0, 254, 255}}}},
        {{{0.5f, red}, {0.5f, blue}}, {red, red, blue, blue}},
        {{{0.25f, red}, {0.75f, {}}, {NAN, blue}}, {{blue, {129, 0, 0, 129}, {127, 0, 0, 127}, {}}}},
        {{{0.3f, blue}}, {blue, blue, blue, blue}},
        {{}, {}},
    };
    Gradient gradient;
    for (const auto& c : cases) {
        // In the last case no stop is added, so this call alone has to mark the table dirty.
        gradient.clearStops();
        for (const auto& [position, color] : c.stops)
            gradient.addStop(position, color);
        EXPECT_EQ(gradient.stopCount(), std::ssize(c.stops));
        EXPECT_TRUE(gradient.isDirty());
        const Gradient::LookupTable& table = gradient.lookupTable();
        EXPECT_EQ((std::array{table[0], table[127], table[128], table[255]}), c.entries);
        EXPECT_FALSE(gradient.isDirty());
    }
}
