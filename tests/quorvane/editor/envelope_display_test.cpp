/*
 * Checks the envelope plot by dragging its handles, turning the wheel and feeding it readings,
 * then reading the logged gestures and the painted pixels. The fixture sets a known shape first,
 * because the handle positions below hold for that shape and its zoom alone. Zoom and ruler are
 * not asked of the panel but recognised in its pixels. Zoom 0 is the closest view and 6 the
 * widest.
 */
#include "quorvane/editor/panel_fixture.h"
#include "quorvane/editor/panels/envelope_display.h"

namespace quorvane {
namespace {

/// Starts with 10, 20 and 30 ms at half depth. The plot then shows 80 ms, and 10 ms are 37 pixels.
struct Envelope : PanelFixture<EnvelopeDisplay, layout::envelopeDisplay> {
    // Time starts at x = 12. Attack adds 37 pixels for its 10 ms and hold 74 for 20 ms, and 7 more
    // set the hold handle apart: 12 + 37 + 74 + 7 = 130. Release adds 111 for 30 ms. A Mix of 0 to
    // 100 spans y = 50 to 148, so half depth lies at 99.
    static constexpr IntPoint mixHandle{12, 99};
    static constexpr IntPoint attackHandle{49, 50};
    static constexpr IntPoint holdHandle{130, 50};
    static constexpr IntPoint releaseHandle{241, 99};
    static constexpr IntPoint nowhere{130, 155};

    void SetUp() override { setShape(10, 20, 30, 50); }

    void setShape(double attackMs, double holdMs, double releaseMs, double mixPercent) {
        automate(GateParam::attack, attackMs);
        automate(GateParam::hold, holdMs);
        automate(GateParam::release, releaseMs);
        automate(GateParam::mix, mixPercent);
    }

    /// Reads the indicator: only the large square darkens the fourth pixel left of the column's middle.
    int shownZoom() {
        user.tick(0);
        for (int zoom = 0; zoom < 7; ++zoom) {
            const int y = 85 + 10 * zoom;
            if (user.pixelAt({299, y}).b < 0.9 * user.pixelAt({298, y}).b)
                return zoom;
        }
        // No zoom has this number, so an indicator that is not found fails the comparison.
        return -1;
    }

    /// The runs of inked columns in a band of rows, where runs less than `gap` apart count as one.
    std::vector<int> inkStarts(int y1, int y2, int gap) {
        user.tick(0);
        std::vector<int> starts;
        // The start value makes ink in column 0 open a run. With a gap of 2, ink at 8 and 10 is
        // one run, while ink at 8 and 11 makes two.
        for (int x = 0, lastInk = -gap - 1; x < 320; ++x) {
            if (support::paintedArea(user.screen().crop({x, y1, x + 1, y2}), backdrop).isEmpty())
                continue;
            if (x - std::exchange(lastInk, x) > gap)
                starts.push_back(x);
        }
        return starts;
    }
};

TEST_F(Envelope, EachHandleSetsItsParameter) {
    // The 7 extra pixels do not count in a drag: hold at 160 gives (160 - 49) / 3.7 = 30 ms, and
    // release at 197 gives (197 - 123) / 3.7 = 20 ms. Targets beyond the plot stop at the end of
    // the range.
    const struct {
        IntPoint from, to;
        const char* edit;
    } drags[]{
        {attackHandle, {86, 0}, "[Attack 20]"},
        {holdHandle, {160, 0}, "[Hold 30]"},
        {holdHandle, {20, 0}, "[Hold 0]"},
        {releaseHandle, {197, 0}, "[Release 20]"},
        {mixHandle, {0, 50 + 98 / 7}, "[Mix 14.3]"},
        {mixHandle, {0, 159}, "[Mix 100]"},
        {nowhere, mixHandle, ""},
    };
    for (const auto& [from, to, edit] : drags) {
        // Restores the shape that the previous drag changed, since the handles would otherwise
        // have moved.
        SetUp();
        user.drag(from, to);
        EXPECT_EQ(log.takeEdits(), edit);
    }
}

TEST_F(Envelope, CrowdedHandlesAreToldApartByTheirHandicaps) {
    // Mix and attack both lie at x = 12, hold and release both at 19.
    setShape(0, 0, 0, 0);
    // At 14 attack is 2 pixels away and release 5. At 15 they are 3 and 4 away, and release wins
    // although attack is nearer.
    for (const int x : {14, 15})
        user.moveTo({x, 50});
    // This moves release away and leaves hold alone at 19. At 16 attack still wins from 4 pixels
    // against 3, and at 17 hold takes over.
    setShape(0, 0, 30, 0);
    for (const int x : {16, 17})
        user.moveTo({x, 50});
    EXPECT_EQ(log.takeHovers(), "<Attack><Release><Attack><Hold");
}

TEST_F(Envelope, ResetsOneHandleOrAllAndHoldsNone) {
    user.held.altDown = true;
    // With alt down the press resets the handle and lets go of it, so the rest of the drag adds no
    // value.
    user.drag(holdHandle, nowhere);
    EXPECT_EQ(log.takeEdits(), "[Hold 10]");
    user.drag(nowhere, holdHandle);
    EXPECT_EQ(log.takeEdits(), "[Attack 0][Hold 10][Release 10][Mix 90.3]");
}

TEST_F(Envelope, ZoomFitsTheEnvelopeButWaitsForTheEndOfADrag) {
    // Attack and hold add 30 ms, so the totals are 37, 39, 1279, 1281 and 60 ms. The last one also
    // brings back the shape for which releaseHandle is right.
    for (const auto& [releaseMs, zoom] : {std::pair{7, 0}, {9, 1}, {1249, 5}, {1251, 6}, {30, 1}}) {
        automate(GateParam::release, releaseMs);
        EXPECT_EQ(shownZoom(), zoom) << releaseMs;
    }
    user.press(releaseHandle);
    // Here release is about 2 ms and the total 32 ms, which would fit zoom 0, but the scale must
    // not change under a held handle.
    user.moveTo({130, 0});
    EXPECT_EQ(shownZoom(), 1);
    user.release();
    EXPECT_EQ(shownZoom(), 0);
}

TEST_F(Envelope, WheelZoomsWithinItsRangeAndOnlyTheFirstMomentOverrulesIt) {
    user.turnWheel(nowhere, 3);
    EXPECT_EQ(shownZoom(), 0);
    // The turn made at the very start is undone between 0.19 and 0.21 s, while the later one below
    // outlasts a whole second.
    user.tick(0.19);
    EXPECT_EQ(shownZoom(), 0);
    user.tick(0.02);
    EXPECT_EQ(shownZoom(), 1);
    user.turnWheel(nowhere, -9);
    user.tick(1);
    EXPECT_EQ(shownZoom(), 6);
    EXPECT_FALSE(user.turnWheel(nowhere, 0));
}

TEST_F(Envelope, RulerSuitsEachZoom) {
    const struct {
        std::size_t tickCount;
        std::vector<int> labelStarts;
    } rulers[]{{39, {8, 82, 160, 238}}, {9, {8, 190}},       {17, {8, 97, 186, 278}}, {33, {8, 93, 186, 278}},
               {7, {8, 232}},           {13, {8, 116, 228}}, {29, {8, 102, 208}}};
    // Goes to zoom 0, from where each round moves one step wider. Only tick(0) follows, so no time
    // passes in which the fitted zoom could return.
    user.turnWheel(nowhere, 9);
    for (const auto& [tickCount, labelStarts] : rulers) {
        EXPECT_EQ(inkStarts(12, 13, 2).size(), tickCount);
        // A gap of 5 joins the digits of a label into one run. The comparison also fails if the
        // number of labels differs.
        const std::vector<int> starts = inkStarts(30, 38, 5);
        // The digit 1 starts a pixel or two into its cell.
        EXPECT_TRUE(std::ranges::equal(starts, labelStarts, [](int seen, int cell) {
            return seen >= cell && seen <= cell + 2;
        })) << testing::PrintToString(starts);
        user.turnWheel(nowhere, -1);
    }
}

TEST_F(Envelope, LightsThePhaseThatIsSoundingAndThenRests) {
    constexpr int soundingRed = 150;
    const auto idle = snapshot();
    const struct {
        EnvelopePhase phase;
        IntRect stretch;
        std::optional<IntPoint> marker;
    } phases[]{{EnvelopePhase::attack, {11, 49, 50, 100}, IntPoint{18, 79}},
               {EnvelopePhase::open, {49, 49, 131, 51}},
               {EnvelopePhase::release, {129, 49, 242, 100}, IntPoint{204, 93}}};
    for (const auto& [phase, stretch, marker] : phases) {
        play({.envelope = 0.25f, .phase = phase}, 119 * 16);
        // One block that is not a number must not spoil the 119 before it.
        play({.envelope = notANumber, .phase = phase}, 16);
        const IntRect lit = changeSince(idle);
        EXPECT_TRUE(stretch.contains(lit) && lit.width() > stretch.width() - 10) << lit;
        EXPECT_TRUE(!marker || user.pixelAt(*marker).r == soundingRed);
        // No closed phase is ever played, so the light has to go out by itself once readings stop.
        EXPECT_TRUE(user.settle(30));
        EXPECT_TRUE(changeSince(idle).isEmpty());
    }
}

TEST_F(Envelope, HandlesThatAnEditMovesLightUp) {
    user.press(mixHandle);
    EXPECT_TRUE(shows(mixHandle, {ice}));
    // The release handle lies at the closed level, which Mix sets, so it moves along and lights up
    // too.
    EXPECT_TRUE(shows(releaseHandle, {ice}));
    EXPECT_TRUE(shows(attackHandle, {salmon}));
    EXPECT_TRUE(shows({4, 99}, {salmon.withAlpha(94)}));
}

TEST_F(Envelope, TheClosedLevelReachesTheMarginAtTheSmallestScaleAndWidestZoom) {
    // At 240 of 320 pixels the scale is 0.75, which puts the closed level of 99 at about 74.
    panel.setPosition({0, 0, 240, 120});
    user.turnWheel({100, 100}, -9);
    EXPECT_FALSE(shows({230, 75}));
    EXPECT_TRUE(shows({231, 75}));
}

} // namespace
} // namespace quorvane
