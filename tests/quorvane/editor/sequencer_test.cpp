/*
 * Tests the row of steps, the bracket that sets their number and the dice that fill them at
 * random. Most checks press or drag and compare the logged gestures, and the rest read colours,
 * relief or changed areas from the harness. Readings select the playing step, while parameters
 * decide which steps are on and in use. An edit may first switch the sequencer on, which adds a
 * gesture of its own to the expected text.
 */
#include "quorvane/editor/panel_fixture.h"
#include "quorvane/editor/panels/dice.h"
#include "quorvane/editor/panels/sequencer_display.h"
#include "quorvane/editor/panels/sequencer_limits.h"

namespace quorvane {
namespace {

/// The default pattern starts on, off, on, off.
struct Steps : PanelFixture<SequencerDisplay, layout::sequencerDisplay> {
    // Cells are 34 by 36 pixels and start every 48 pixels from x = 1, so cell 1 covers 49 to 82.
    // The default offset is the middle, which gives (66, 18) for it.
    static IntPoint cell(int index, IntPoint inside = {17, 18}) {
        return IntPoint{48 * index + 1, 0} + inside;
    }

    testing::AssertionResult hasColors(int index, ColorRgba8 body, ColorRgba8 lamp) {
        user.tick(0);
        // Each layer covers 230 of 255 parts. The body is mixed over the editor's background and
        // the lamp over the finished body, so the body has to be read first.
        const auto mixed = [](ColorRgba8 over, ColorRgba8 under) {
            return mapChannels(
                [](int a, int b) { return static_cast<std::uint8_t>((230 * a + 25 * b) / 255); }, over,
                under);
        };
        const ColorRgba8 seenBody = user.diffuseAt(cell(index));
        const ColorRgba8 seenLamp = user.diffuseAt(cell(index, {17, 7}));
        if (seenBody == mixed(body, editor.backgroundDiffuse) && seenLamp == mixed(lamp, seenBody))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << seenBody << seenLamp;
    }
};

TEST_F(Steps, APressFlipsAStepAndADragPaintsItsValue) {
    // Columns 35 and 48 are the first and last of the gap between two cells, and 49 is the first
    // of cell 1.
    EXPECT_FALSE(user.click({35, 18}));
    EXPECT_FALSE(user.click({48, 18}));
    user.press({49, 35});
    EXPECT_EQ(log.takeEdits(), "[Seq. On/Off 1][Step 02 1]");
    // The press turned Step 02 on, so the drag writes 1. Step 03 gets it once although it is on
    // already and is visited twice. (140, 18) lies in a gap, (200, 36) below the row, and the
    // steps jumped over stay as they are.
    for (const IntPoint point : {cell(1), cell(2), {140, 18}, cell(2), {200, 36}, cell(15)})
        user.moveTo(point);
    user.release();
    user.click(cell(0));
    EXPECT_EQ(log.takeEdits(), "[Step 03 1][Step 16 1][Step 01 0]");
}

TEST_F(Steps, ColoursTellActivePlayingAndOn) {
    constexpr ColorRgba8 greyBody{100, 100, 100, 60};
    constexpr ColorRgba8 greyLamp{200, 200, 200, 0};
    // The sequencer is still off, so the reading must not show. It is kept, though, and step 0
    // counts as playing once the sequencer is switched on below.
    play({.step = 0}, 32);
    EXPECT_TRUE(hasColors(0, greyBody, greyLamp));

    automate(GateParam::sequencerOn, 1);
    automate(GateParam::numSteps, 4);
    EXPECT_TRUE(hasColors(0, {80, 80, 68, 70}, {255, 255, 255, 255}));
    EXPECT_TRUE(hasColors(3, {70, 80, 80, 0}, {230, 135, 135, 0}));
    // With four steps in use, index 4 is the first one outside the pattern and stays grey.
    EXPECT_TRUE(hasColors(4, greyBody, greyLamp));

    user.tick();
    play({.step = 3}, 32);
    EXPECT_TRUE(hasColors(0, {70, 80, 80, 60}, {150, 255, 255, 200}));
    EXPECT_TRUE(hasColors(3, {70, 90, 68, 10}, {234, 255, 153, 255}));
    EXPECT_TRUE(user.tick().isEmpty());

    play({.step = stepIndexOff}, 32);
    EXPECT_TRUE(hasColors(3, {70, 80, 80, 0}, {230, 135, 135, 0}));
}

TEST_F(Steps, ReliefAndLampWidthFollowAutomation) {
    const auto lampArea = [this] {
        // The crop's origin is at x = 1, so the area is moved back to panel coordinates.
        return support::paintedArea(user.layers().diffuse.crop({1, 0, 35, 36}), user.diffuseAt(cell(0)))
            .translated({1, 0});
    };
    // This area is relative to the crop, so its corner (7, 26) is the pixel (8, 26) checked next.
    EXPECT_EQ(support::paintedArea(user.layers().depth.crop({1, 0, 35, 36}), {50000}),
              (IntRect{7, 26, 27, 29}));
    EXPECT_EQ(user.depthAt({8, 26}), 50650);
    EXPECT_EQ(user.materialAt({1, 0}), (ColorRgba8{45, 0, 128, 0}));
    EXPECT_EQ(lampArea(), (IntRect{12, 6, 24, 9}));

    automate(GateParam::firstStep, 0);
    user.tick();
    EXPECT_EQ(user.depthAt(cell(0)), 64035);
    EXPECT_EQ(lampArea(), (IntRect{11, 6, 25, 9}));
}

TEST_F(Steps, TheHoveredCellIsLighterAndWaitsForTheEndOfADrag) {
    automate(GateParam::sequencerOn, 1);
    const auto plain = snapshot();
    user.moveTo(cell(1));
    EXPECT_EQ(changeSince(plain), (IntRect{49, 0, 83, 36}));

    user.press(cell(1));
    user.moveTo(cell(2));
    const auto dragged = snapshot();
    user.release();
    // The hover moves only now, so cell 1 loses its light and cell 2 gains it. The area spans
    // both, from 49 to 131.
    EXPECT_EQ(changeSince(dragged), (IntRect{49, 0, 131, 36}));

    // Undoes the flip made by the press, so that only a leftover hover could still differ from the
    // first picture.
    automate(stepParam(1), 0);
    user.leaveWindow();
    EXPECT_TRUE(changeSince(plain).isEmpty());
}

using Limits = PanelFixture<SequencerLimits, layout::sequencerLimits>;

TEST_F(Limits, EveryMoveIsAGestureThatStaysInRange) {
    user.press({30, 0});
    // The count goes up at 79 and then every 48 pixels, up to 16 at 751. Positions outside stop at
    // 1 and 16, and a move that repeats the value still makes a gesture.
    for (const int x : {78, 79, 750, 751, 900})
        user.moveTo({x, 20});
    user.release();
    EXPECT_EQ(log.takeEdits(), "[Seq. On/Off 1][Num Steps 1][Num Steps 1][Num Steps 2][Num Steps 15]"
                               "[Num Steps 16][Num Steps 16]");
}

TEST_F(Limits, TheBracketEndsAfterTheLastStepInTheColourOfItsState) {
    constexpr IntPoint onBracket{100, 8};
    automate(GateParam::numSteps, 5);
    EXPECT_TRUE(shows(onBracket, {{32, 32, 32, 64}}));
    EXPECT_EQ(support::paintedArea(user.screen(), backdrop), (IntRect{3, 3, 246, 10}));
    user.moveTo({240, 8});
    EXPECT_TRUE(shows(onBracket, {{0, 0, 0, 80}}));
    // At 240 the count remains 5, so the bracket keeps its length and only its colour changes. The
    // press also switches the sequencer on, which is why later colours differ from the first two.
    user.press({240, 8});
    EXPECT_TRUE(shows(onBracket, {{16, 64, 64, 160}}));
    user.release();
    EXPECT_TRUE(shows(onBracket, {{32, 64, 64, 128}}));
    user.leaveWindow();
    EXPECT_TRUE(shows(onBracket, {{80, 120, 120, 130}}));
}

using Dice = PanelFixture<UIDice, layout::diceButton>;

TEST_F(Dice, RollsEveryStepAndGivesTheFirstASecondChance) {
    for (const std::uint32_t seed : {0u, 1000u}) {
        // Repeats the panel's generator, where a modulus of 0 means 2 to the power of 32. Seed 0
        // first yields 1013904223, which turns step 1 on at once. Seed 1000 yields 2678429223,
        // above the limit, and so needs the second chance.
        std::linear_congruential_engine<std::uint32_t, 1664525, 1013904223, 0> random{seed};
        // Only the first roll finds the sequencer off. This must be read before the drag changes
        // it.
        std::string expected = parameters.sequencerOn().currentValue() ? "" : "[Seq. On/Off 1]";
        for (int step = 0; step < maxSteps; ++step) {
            bool isOn = random() <= 2'147'480'255;
            // The extra draw comes from the same sequence, so it shifts the numbers for all later
            // steps.
            if (step == 0 && !isOn)
                isOn = random() <= 2'147'480'255;
            expected += "[" + std::string{parameters.step(step).displayName()} + (isOn ? " 1]" : " 0]");
        }
        panel.randomState = seed;
        // A press that moves before its release still rolls only once, and it leaves the pointer
        // over the dice for the hover check below.
        user.drag({5, 5}, {9, 9});
        EXPECT_EQ(log.takeEdits(), expected);
    }
    EXPECT_TRUE(shows({17, 17}, {{255, 255, 255, 64}}));
    user.leaveWindow();
    EXPECT_TRUE(shows({17, 17}));
}

} // namespace
} // namespace quorvane
