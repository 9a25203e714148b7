// Both panels show 80 dB on 296 pixels, so 10 dB are 37 pixels and the default threshold lies at 160.
#include "quorvane/editor/panel_fixture.h"
#include "quorvane/editor/panels/gain_map.h"
#include "quorvane/editor/panels/gain_map_geometry.h"
#include "quorvane/editor/panels/level_display.h"

namespace quorvane {
namespace {

struct Meter : PanelFixture<LevelDisplay, layout::levelDisplay> {
    // 2880 frames, or 60 ms at the 48000 Hz that play() passes on. Tests that read an average fill
    // exactly this much.
    static constexpr int windowFrames = 180 * 16;
    static constexpr IntPoint manualButton{12, 310};
    static constexpr IntPoint midiButton{13, 335};
    static constexpr IntPoint light{7, 322};
    static constexpr IntPoint marker{29, 160};
    static constexpr ColorRgba8 veil{243, 243, 243, 60};
};

TEST_F(Meter, ThresholdFollowsVerticalDragsAndStopsAtTheEnds) {
    // A level of L dB lies at y = 160 - 3.7 * (L + 30), so 86 is -10 dB and 234 is -50 dB. The
    // sideways move adds no second -10, and the last two moves pass the ends at 12 and 308.
    user.press({30, 86});
    user.moveTo({50, 86});
    user.moveTo({50, 234});
    user.moveTo({50, 1});
    user.moveTo({50, 330});
    user.release();
    EXPECT_EQ(log.takeEdits(), "[Threshold -10 -50 10 -70]");

    user.held.altDown = true;
    user.click({30, 86});
    EXPECT_EQ(log.takeEdits(), "[Threshold -30]");
}

TEST_F(Meter, ThresholdIsOfferedOnlyWhileTheDetectorMatters) {
    // The rows follow one rule: no MIDI input, and either no sequencer or one that also uses the
    // detector or retrigger. Drawing and clicking must agree on it.
    const struct {
        bool midi, sequencer, withDetector, retrigger, offered;
    } cases[]{{false, false, false, false, true},
              {true, false, true, true, false},
              {false, true, false, false, false},
              {false, true, true, false, true},
              {false, true, false, true, true}};
    for (const auto& [midi, sequencer, withDetector, retrigger, offered] : cases) {
        automate(GateParam::midiInput, midi);
        automate(GateParam::sequencerOn, sequencer);
        automate(GateParam::sequencerWithDetector, withDetector);
        automate(GateParam::retrigger, retrigger);
        EXPECT_EQ(static_cast<bool>(shows(marker, {salmon})), offered);
        EXPECT_EQ(user.click(marker), offered);
        // Ends the hover, which would change how the marker looks in the next round.
        user.leaveWindow();
    }
}

TEST_F(Meter, MidiTogglesAndManualOpenLastsAsLongAsItIsHeld) {
    user.click(midiButton);
    user.click(midiButton);
    user.press(manualButton);
    // The button keeps the press, so crossing the threshold marker edits nothing and the gesture
    // stays open until the release.
    user.moveTo(marker);
    EXPECT_EQ(log.takeEdits(), "[MIDI Input 1][MIDI Input 0][Manual Open 1");
    user.release();
    EXPECT_EQ(log.takeEdits(), " 0]");
}

TEST_F(Meter, ManualOpenSurvivesASecondButtonButNotTheWindow) {
    user.press(manualButton);
    // The second button ends the first gesture at 0 and opens another, which closing the editor
    // then has to end, or the gate would stay open in the host.
    user.press(manualButton, MouseButton::right);
    EXPECT_EQ(log.takeEdits(), "[Manual Open 1 0][Manual Open 1");
    editor.closeEditor();
    EXPECT_EQ(log.takeEdits(), " 0]");
}

TEST_F(Meter, HoverNamesAndMarksWhatAClickWouldChange) {
    user.moveTo({30, 100});
    // Moving on within the same control logs no second hover.
    user.moveTo({30, 104});
    EXPECT_TRUE(shows({29, 105}, {veil}));
    EXPECT_TRUE(shows({29, 152}, {salmon.withAlpha(94)}));
    user.moveTo(manualButton);
    EXPECT_TRUE(shows({1, 314}, {ice.withAlpha(30)}));
    user.moveTo(midiButton);
    EXPECT_TRUE(shows({49, 331}, {ice.withAlpha(30)}));
    user.leaveWindow();
    EXPECT_TRUE(shows({49, 331}));
    EXPECT_EQ(log.takeHovers(), "<Threshold><Manual Open><MIDI Input>");
}

TEST_F(Meter, ShowsMeanSpreadGainAndOpenness) {
    EXPECT_TRUE(shows({14, 300}));
    EXPECT_TRUE(shows({29, 14}));
    EXPECT_TRUE(shows(light, {{200, 212, 212, 150}}));

    // From -25 dB to -5 dB, open half of the time, at a gain of -20 dB.
    play({.levelDb = -25, .gateOpen = false, .gain = 0.05f}, windowFrames / 2);
    // The gains 0.05 and 0.15 average to 0.1, which is -20 dB. Averaging in decibels would give
    // another position.
    play({.levelDb = -5, .gateOpen = true, .gain = 0.15f}, windowFrames / 2);
    // About midway between the colour of a closed gate, used further below, and ice: red 157 and
    // 170 give 163, alpha 184 and 255 give 219.
    constexpr ColorRgba8 halfOpen{163, 182, 182, 219};
    // -5 dB lies at 67.5 and -25 dB at 141.5. The column is solid below the lower one, has half
    // its alpha between them and is empty above.
    EXPECT_TRUE(shows({14, 66}));
    EXPECT_TRUE(shows({14, 68}, {halfOpen.withAlpha(109)}));
    EXPECT_TRUE(shows({14, 140}, {halfOpen.withAlpha(109)}));
    EXPECT_TRUE(shows({14, 142}, {halfOpen}));
    // The veil hangs from the top at 12 by 74 pixels for 20 dB, so it ends at 86, between these
    // two points.
    EXPECT_TRUE(shows({29, 84}, {halfOpen.withAlpha(109), veil}));
    EXPECT_TRUE(shows({29, 87}, {halfOpen.withAlpha(109)}));
    EXPECT_TRUE(shows(light, {ice}));
    EXPECT_TRUE(shows(marker, {salmon}));
}

TEST_F(Meter, MarkerTellsOfEditsAndOfALevelThatHoldsTheGateOpen) {
    // 40 dB is far above the scale, so the column must stop at its top end, 12.
    play({.levelDb = 40, .gateOpen = true}, windowFrames);
    EXPECT_TRUE(shows({14, 13}, {ice}));
    EXPECT_TRUE(shows({14, 10}));
    // Each channel is 48 below salmon here, and 48 below ice once an edit is under way.
    EXPECT_TRUE(shows(marker, {{203, 150, 150, 255}}));
    // The gesture lasts as long as this object, and the panel itself is not touched.
    const zandrel::EditGesture elsewhere{parameters.threshold()};
    EXPECT_TRUE(shows(marker, {{122, 207, 207, 255}}));
}

TEST_F(Meter, OneBadReadingDoesNotBlankItAndAShutGateVeilsAll) {
    // The two bad blocks take 32 frames, and the good readings fill the rest of the same window.
    play({.levelDb = notANumber, .gain = notANumber}, 16);
    play({.levelDb = infinity, .gain = -infinity}, 16);
    play({.levelDb = -10, .gain = 0}, windowFrames - 32);
    constexpr ColorRgba8 closed{157, 111, 111, 184};
    EXPECT_TRUE(shows({14, 140}, {closed}));
    EXPECT_TRUE(shows({29, 305}, {closed, veil}));
    EXPECT_TRUE(shows({29, 310}));
}

struct Map : PanelFixture<GainMap, layout::gainMap> {
    static constexpr IntPoint thresholdHandle{160, 160};
    // The default Mix of 90.3 leaves 0.097 of the signal, about -20.3 dB, or 75 pixels below the
    // threshold handle.
    static constexpr IntPoint depthHandle{160, 235};
    static constexpr IntPoint nowhere{40, 40};
};

// Within 1.852 dB of the threshold the depth handle turns about it, down to the diagonal at a Mix of 0.
TEST(MapGeometry, AShallowDepthSwingsItsHandleRoundTheThresholds) {
    // 1.852 dB are 6.852 pixels. At a Mix of 0 the handle lies that far down the diagonal, 4.845
    // each way. 10.116 leaves -0.926 dB, half of the limit, and so half of the turn, 22.5 degrees.
    // 50 leaves -6.02 dB, beyond the limit, and the handle hangs 22.276 pixels straight below.
    const struct {
        float mixPercent;
        zandrel::FloatPoint handle;
    } cases[] = {{0, {155.155f, 164.845f}}, {10.116f, {157.379f, 166.331f}}, {50, {160, 182.276f}}};
    for (const auto& [mixPercent, handle] : cases) {
        const GainMapGeometry geometry{{320, 320}, -30, mixPercent};
        const zandrel::FloatPoint position = geometry.handlePosition(GateParam::mix);
        EXPECT_NEAR(position.x, handle.x, 0.002f) << mixPercent;
        EXPECT_NEAR(position.y, handle.y, 0.002f) << mixPercent;
    }
}

TEST_F(Map, HandlesSetThresholdAndMix) {
    user.press(depthHandle + IntPoint{59, 0});
    // Only the height counts for Mix: 37 pixels below the threshold are -10 dB, a gain of 0.316
    // and a Mix of 68.4. Above the threshold it stops at 0.
    user.moveTo({10, 197});
    user.moveTo({10, 100});
    user.release();
    user.press(thresholdHandle);
    // The pointer is projected onto the diagonal: 74 pixels across and none up count as 37, so the
    // threshold rises by 10 dB and not by 20.
    user.moveTo({234, 160});
    user.moveTo({400, -100});
    user.release();
    EXPECT_FALSE(user.click(nowhere));
    EXPECT_EQ(log.takeEdits(), "[Mix 68.4 0][Threshold -20 10]");
}

TEST_F(Map, TheNearerHandleWinsAndTheThresholdWinsATie) {
    automate(GateParam::threshold, -50);
    automate(GateParam::mix, 100);
    // The threshold handle lies at y = 234 and Mix at 308. A handle is caught from 59 pixels away
    // but not from 60, so 174 finds none. 271 is 37 pixels from both, and 272 is nearer to Mix.
    for (const int y : {174, 175, 271, 272})
        user.moveTo({86, y});
    EXPECT_EQ(log.takeHovers(), "<Threshold><Mix");

    automate(GateParam::midiInput, 1);
    // This is the threshold handle's own place. Mix is 74 pixels away and out of reach, so the
    // hover ends without a new one.
    user.moveTo({86, 234});
    EXPECT_EQ(log.takeHovers(), ">");
    EXPECT_FALSE(shows({86, 234}, {salmon}));
}

TEST_F(Map, ResetsOneHandleOrBothAndOnlyTheThresholdStaysHeld) {
    user.held.altDown = true;
    user.drag(depthHandle, nowhere);
    EXPECT_EQ(log.takeEdits(), "[Mix 90.3]");
    user.drag(thresholdHandle, {197, 123});
    // The reset is a gesture of its own, and the drag that follows is a second one.
    EXPECT_EQ(log.takeEdits(), "[Threshold -30][Threshold -20]");
    user.held.altDown = false;
    // With true as its last argument, a press away from the handles resets both without alt and
    // holds neither.
    user.press(nowhere, MouseButton::left, true);
    user.moveTo(thresholdHandle);
    user.release();
    EXPECT_EQ(log.takeEdits(), "[Threshold -30][Mix 90.3]");
}

TEST_F(Map, DrawsTheCurveAtEveryDepth) {
    EXPECT_TRUE(shows(depthHandle, {salmon}));
    // Below the threshold the curve runs 75 pixels under the diagonal: at x = 100 it lies at 295,
    // under this point, and at x = 110 at 285, above the next.
    EXPECT_TRUE(shows({100, 290}));
    EXPECT_FALSE(shows({110, 290}));
    EXPECT_TRUE(shows({180, 140 + 3}, {{157, 111, 111, 193}}));
    EXPECT_TRUE(shows({300, 300}, {{157, 111, 111, 85}}));

    automate(GateParam::mix, 100);
    EXPECT_TRUE(shows({155, 300}));
    EXPECT_TRUE(shows({158, 309}, {{187, 134, 134, 175}}));

    automate(GateParam::mix, 0);
    EXPECT_TRUE(shows({153, 163}, {salmon}));
    // The Mix handle is now at about (155, 165), less than 3 pixels away, and the threshold handle
    // more than 7.
    user.press({153, 163});
    EXPECT_TRUE(shows({153, 163}, {ice}));
    EXPECT_TRUE(shows(thresholdHandle, {salmon}));
}

TEST_F(Map, TrailJoinsTheMeansOfGroupsAndDivesWhenTheGateShuts) {
    constexpr int groupFrames = 24 * 8;
    const auto bare = snapshot();
    play({.levelDb = -50, .gain = 1}, groupFrames);
    // Eight frames short of the second group there is only one mean, and so no line yet.
    play({.levelDb = -40, .gain = 0.1f}, groupFrames - 8);
    EXPECT_TRUE(changeSince(bare).isEmpty());

    play({.levelDb = -40, .gain = 0.1f}, 8);
    // The first mean is -50 dB in and out, at (86, 234). The second is -40 dB in and -60 dB out,
    // at (123, 271).
    const IntRect segment = changeSince(bare);
    EXPECT_TRUE(
        (IntRect{85, 233, 124, 272}.contains(segment) && segment.contains(IntRect{86, 234, 123, 271})))
        << segment;

    play({.levelDb = -40, .gain = 0}, groupFrames / 2);
    play({.levelDb = -40, .gain = notANumber}, groupFrames / 2);
    EXPECT_EQ(changeSince(bare).y2, 320);
}

TEST_F(Map, RestsTwentyStepsAfterTheLastAudibleReading) {
    const auto redrawCount = [this] {
        int count = 0;
        for (int step = 0; step < 30; ++step)
            count += user.tick().isEmpty() ? 0 : 1;
        return count;
    };
    user.settle();
    // 0.00028 is -71.06 dB and 0.00029 is -70.75 dB, so the limit of what is worth redrawing lies
    // between them.
    play({.gain = 0.00028f}, 4000);
    EXPECT_EQ(redrawCount(), 0);
    play({.gain = 0.00029f}, 4000);
    EXPECT_EQ(redrawCount(), 30);
    // After audible readings all 30 steps redraw although nothing new arrives. It takes silent
    // readings to bring the trail to rest.
    play({.gain = 0}, 20000);
    EXPECT_EQ(redrawCount(), 19);
}

} // namespace
} // namespace quorvane
