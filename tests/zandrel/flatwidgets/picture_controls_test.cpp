/*
 * Checks the controls that draw themselves from pictures, first the choice of a frame on its own
 * and then the widgets on an editor. The pictures have flat, known colours, so a colour found in a
 * frame or on the screen tells which rows it came from. The widget tests send pointer events
 * through the harness, tick it before they read pixels, and compare the edit log with what the
 * host should have been told. Taking the log empties it, so a check sees only the edits since the
 * one before.
 */
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/flatwidgets/filmstrip_knob.h"
#include "zandrel/flatwidgets/filmstrip_slider.h"
#include "zandrel/flatwidgets/image_switch.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

/// Five opaque frames of 4 by 4 pixels, whose red is 50 times their number.
OwnedImage<ColorRgba8> numberedFrames() {
    return drawnImage(4, 20, [](int, int y) {
        return ColorRgba8{static_cast<std::uint8_t>(y / 4 * 50), 0, 0, 255};
    });
}

constexpr ColorRgba8 footer{0, 255, 0, 255};

/// The same five frames, above eight rows of `footer` that belong to none of them.
OwnedImage<ColorRgba8> framesAboveAFooter() {
    return drawnImage(4, 28, [](int, int y) {
        return y < 20 ? ColorRgba8{static_cast<std::uint8_t>(y / 4 * 50), 0, 0, 255} : footer;
    });
}

TEST(Filmstrip, ShowsTheNearestFrameWhateverTheValue) {
    const auto frames = numberedFrames();
    Filmstrip strip{frames.view(), 5, srgbWithAlpha};
    strip.setFrameSize({9, 7});
    // The value is scaled to the last index and rounded: 0.37 * 4 = 1.48 gives frame 1, but 0.375
    // * 4 = 1.5 already gives frame 2.
    constexpr std::pair<float, int> cases[] = {{0, 0}, {0.37f, 1}, {0.375f, 2},   {0.5f, 2}, {1, 4},
                                               {7, 4}, {-1, 0},    {INFINITY, 4}, {NAN, 0}};
    for (const auto& [value, index] : cases) {
        const PictureView frame = strip.selectFrame(value);
        EXPECT_EQ(frame.size(), (IntPoint{9, 7}));
        EXPECT_EQ(paintedArea(frame, frames.view().at(0, 4 * index)), IntRect{}) << value;
    }
}

TEST(Filmstrip, ResamplesAFrameOncePerSize) {
    auto frames = numberedFrames();
    Filmstrip strip{frames.view(), 5, {}};
    strip.setFrameSize({8, 8});
    EXPECT_EQ(strip.selectFrame(1).at(0, 0).r, 200);

    // Frame 4 has been resampled by now and frame 0 has not. Setting the same size again keeps
    // frame 4 at 200, while frame 0 comes from the repainted picture. Only the new size makes
    // frame 4 be read again.
    fillPixels(frames.view(), {7, 0, 0, 255});
    strip.setFrameSize({8, 8});
    EXPECT_EQ(strip.selectFrame(0).at(0, 0).r, 7);
    EXPECT_EQ(strip.selectFrame(1).at(0, 0).r, 200);
    strip.setFrameSize({8, 9});
    EXPECT_EQ(strip.selectFrame(1).at(0, 0).r, 7);
}

TEST(Filmstrip, SurvivesAFrameCountThatDoesNotFitItsPicture) {
    const auto frames = numberedFrames();
    // Twenty rows cannot give 21 frames a whole row each, so that frame stays transparent.
    for (const auto& [count, alpha] : {std::pair{0, 255}, {-3, 255}, {21, 0}}) {
        Filmstrip strip{frames.view(), count, {}};
        strip.setFrameSize({3, 3});
        EXPECT_EQ(strip.selectFrame(1).at(2, 2).a, alpha) << count;
    }
}

TEST(Filmstrip, TakesFramesOfTheirOwnHeightAndNothingBelowThePicture) {
    const auto frames = framesAboveAFooter();
    // With a height of 8, frame 3 starts at row 24 and has only footer to show, and frame 4 would
    // start at row 32, below all 28 rows. A height of -2 counts as none given: 28 / 5 = 5 rows
    // each, which puts frame 4 at row 20, in the footer.
    constexpr std::tuple<int, float, ColorRgba8> cases[] = {{4, 0.25f, {50, 0, 0, 255}},
                                                            {4, 1, {200, 0, 0, 255}},
                                                            {8, 0.75f, footer},
                                                            {8, 1, {}},
                                                            {-2, 1, footer}};
    for (const auto& [frameHeight, value, color] : cases) {
        Filmstrip strip{frames.view(), 5, {}, frameHeight};
        strip.setFrameSize({4, 4});
        EXPECT_EQ(paintedArea(strip.selectFrame(value), color), IntRect{}) << frameHeight << " at " << value;
    }
}

struct PictureControls : testing::Test {
    static constexpr IntRect box{0, 0, 100, 50};

    const OwnedImage<ColorRgba8> frames = numberedFrames();
    LinearFloatParameter level{0, "level", "", 0, 1, 0.5f};
    IntegerParameter steps{1, "steps", "", 0, 4, 0};
    BoolParameter power{2, "power", false};
    EditLog host{level, steps, power};
    PlainEditor editor;
    EditorHarness user{editor};
};

TEST_F(PictureControls, SwitchBlendsThePictureOfItsState) {
    const auto on = filledImage(100, 50, ColorRgba8{255, 0, 0, 51});
    const auto off = filledImage(3, 3, ColorRgba8{0, 0, 255, 255});
    editor.place<UIImageSwitch>(box, power, on.view(), off.view());
    user.tick();
    EXPECT_EQ(user.pixelAt({99, 49}), (ColorRgba8{0, 0, 255, 255}));

    user.click({5, 5});
    user.tick();
    EXPECT_EQ(host.take(), "begin 2; 2=1; end 2; ");
    // An alpha of 51 is a weight of 0.2, so a background red of 60 becomes 60 + 195 * 0.2 = 99.
    // The blue picture must be gone from underneath, or red would be 51.
    EXPECT_EQ(user.pixelAt({99, 49}), (ColorRgba8{99, 56, 64, 255}));
}

TEST_F(PictureControls, SliderIsDraggedAlongItsOrientation) {
    auto& slider = editor.place<UIFilmstripSlider>(box, level, frames.view(), 5);
    user.drag({20, 20}, {90, 10});
    user.tick();
    // Ten pixels up in a box 50 high add 0.2 to 0.5; the 70 pixels sideways count for nothing.
    EXPECT_EQ(host.take(), "begin 0; 0=0.7; end 0; ");
    EXPECT_EQ(user.pixelAt({50, 25}).r, 150);

    slider.orientation = Orientation::horizontal;
    // The value meets its end at x = 60, and 90 and 70 lie beyond that point, so they log nothing.
    // The move from 70 to 55 then takes 15 / 100 off, which leaves 0.85.
    user.press({20, 20});
    for (const int x : {30, 60, 90, 70, 55})
        user.moveTo({x, 40});
    user.release();
    EXPECT_EQ(host.take(), "begin 0; 0=0.8; 0=1; 0=0.85; end 0; ");
}

TEST_F(PictureControls, SliderTakesFramesOfTheHeightItIsGiven) {
    const auto spaced = framesAboveAFooter();
    level.applyHostValue(1);
    editor.place<UIFilmstripSlider>({0, 0, 4, 4}, level, spaced.view(), 5, 4);
    user.tick();
    EXPECT_EQ(paintedArea(user.screen().crop({0, 0, 4, 4}), {200, 0, 0, 255}), IntRect{});
}

TEST_F(PictureControls, KnobIsGrabbedInItsCircleAndAddsUpSmallMoves) {
    editor.place<UIFilmstripKnob>(box, steps, frames.view(), 5).setSensitivity(1);
    // This point is inside the square around the knob but about 32.5 pixels from its centre, and
    // the circle's radius is at most 25.
    EXPECT_FALSE(user.click({27, 2}));

    user.press({50, 25});
    for (int move = 0; move < 13; ++move)
        user.moveBy({0, -1});
    EXPECT_EQ(steps.currentValue(), 1);

    // This takes the value past its lower end and pins it at y = 30. The next drag stays below
    // that point, from 45 to 32, and would do nothing if the pin outlived the release.
    user.moveTo({50, 30});
    user.release();
    user.drag({50, 45}, {50, 32});
    EXPECT_EQ(steps.currentValue(), 1) << "the previous drag's pin must be forgotten";
    // Both x come before both y: 4 - 1 = 3 and 6 - 2 = 4 make 5.
    EXPECT_EQ(UIFilmstripKnob::distance(1, 4, 2, 6), 5);
}

TEST_F(PictureControls, WithoutDraggingTheyCanStillBeReset) {
    editor.place<UIFilmstripSlider>(box, level, frames.view(), 5).disableDragging();
    editor.place<UIFilmstripKnob>(box.translated({0, 50}), level, frames.view(), 5).disableDragging();
    for (const IntPoint middle : {IntPoint{50, 25}, {50, 75}}) {
        level.applyHostValue(1);
        user.press(middle, MouseButton::left, /*isDoubleClick=*/true);
        user.moveBy({10, 10});
        user.release();
        // The double click resets the level in a gesture of its own. The press then opens a second
        // one, which stays empty because the move changes nothing.
        EXPECT_EQ(host.take(), "begin 0; 0=0.5; end 0; begin 0; end 0; ");
    }
}

} // namespace
