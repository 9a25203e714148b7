/*
 * Drives two widgets that choose one of three values, a set of radio buttons and a dropdown list,
 * with simulated clicks and pointer moves. Both stand in the same box on the same parameter, from
 * a shared fixture. The tests then read the edits that reached the host log and the pixels that
 * were painted.
 */
#include "halvorn/gui/dropdown.h"
#include "halvorn/gui/radio_button_set.h"
#include "support/edit_log.h"
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "support/widget_pictures.h"
#include "zandrel/graphics/text_face.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;
using namespace halvorn;

/// Three rows of 20 pixels, and two pixels left over.
struct Chooser : testing::Test {
    static constexpr IntRect box{0, 0, 80, 62};

    // Runs from 1 to 3 and starts at 2, so the rows stand for the normalized values 0, 0.5 and 1,
    // and the middle row is selected at first.
    IntegerParameter choice{0, "choice", "", 1, 3, 2};
    EditLog host{choice};
    Font font{textFaceFile()};
    PlainEditor editor;
    EditorHarness user{editor};
};

struct RadioButtonSet : Chooser {
    UIRadioButtonSet& radio = editor.place<UIRadioButtonSet>(box, choice);
};

TEST_F(RadioButtonSet, AClickSelectsItsRowIfItIsInOne) {
    user.click({70, 19});
    user.click({0, 59}, MouseButton::right);
    EXPECT_FALSE(user.click({10, 60}));
    // At a height of 2 each row is 2 / 3 = 0 pixels high. No row can be hit then, and the row
    // height must not be used as a divisor.
    radio.setPosition({0, 0, 80, 2});
    EXPECT_FALSE(user.click({10, 0}));
    EXPECT_EQ(host.take(), "begin 0; 0=0; end 0; begin 0; 0=1; end 0; ");
}

TEST_F(RadioButtonSet, TheSelectedLampGlowsAndSoDoesAnotherRowUnderThePointer) {
    user.moveTo({50, 5});
    user.tick(0.1);
    EXPECT_EQ(user.diffuseAt({8, 9}), radio.ledColor.withAlpha(20));
    EXPECT_EQ(user.diffuseAt({8, 29}), radio.ledColor.withAlpha(194));
    EXPECT_EQ(user.diffuseAt({8, 33}), radio.ringColor);
    EXPECT_EQ(user.materialAt({8, 33}), (ColorRgba8{0, 40, 40, 255}));
    EXPECT_NEAR(user.depthAt({8, 30}), 15000 + 25000 * 0.495, 1);
    EXPECT_EQ(user.diffuseAt({79, 19}).a, 30);

    // The pointer is now on the selected row, which gets no highlight, and the one on the first
    // row has gone.
    user.moveTo({50, 25});
    user.tick();
    EXPECT_EQ(user.diffuseAt({79, 19}).a, 0);
    EXPECT_EQ(user.diffuseAt({79, 20}).a, 0);
}

struct Dropdown : Chooser {
    using Rows = std::array<ColorRgba8, 3>;

    Dropdown() {
        list.itemColor = item;
        list.hoverColor = hovered;
        list.selectedColor = selected;
    }

    // Samples the last line of row 0, the first of row 1 and the last of row 2, so a row that is
    // off by one pixel shows. Column 0 keeps clear of the centred labels.
    Rows rowColors() {
        user.tick();
        return {user.pixelAt({0, 19}), user.pixelAt({0, 20}), user.pixelAt({0, 59})};
    }

    static constexpr ColorRgba8 item{1, 1, 1, 255}, hovered{2, 2, 2, 255}, selected{3, 3, 3, 255};
    static constexpr ColorRgba8 bare{60, 70, 80, 255};
    static constexpr std::array<std::string_view, 2> tooFewLabels{"one", "two"};

    UIDropdown& list = editor.place<UIDropdown>(box, choice, font, tooFewLabels);
};

TEST_F(Dropdown, UnfoldsFromItsFirstRowAndFoldsOnAPick) {
    EXPECT_FALSE(user.click({10, 20}));
    EXPECT_EQ(rowColors(), (Rows{item, bare, bare}));
    user.moveTo({10, 19});
    EXPECT_EQ(rowColors(), (Rows{selected, bare, bare}));

    user.click({10, 19});
    EXPECT_EQ(rowColors(), (Rows{hovered, selected, item}));
    user.moveTo({10, 20});
    EXPECT_EQ(rowColors(), (Rows{item, hovered, item}));

    user.click({10, 59});
    EXPECT_EQ(rowColors(), (Rows{item, bare, bare}));
    EXPECT_EQ(host.take(), "begin 0; 0=1; end 0; ");
}

TEST_F(Dropdown, FoldsOnAClickElsewhereAndAltResetsItOpenOrClosed) {
    user.click({10, 10});
    // Pixel 61 is below the three rows, so the click folds the list and picks nothing. An edit
    // made here would turn up in the first log taken below.
    user.click({10, 61});
    EXPECT_EQ(rowColors()[2], bare);

    user.click({10, 10});
    user.held.altDown = true;
    for (const IntPoint point : {IntPoint{10, 50}, {10, 10}}) {
        user.click(point);
        EXPECT_EQ(host.take(), "begin 0; 0=0.5; end 0; ");
        EXPECT_EQ(rowColors()[2], bare);
    }
}

TEST_F(Dropdown, ClosedItShowsTheCurrentLabelIfThereIsOne) {
    list.itemColor.a = 51;
    // 51 / 255 is a fifth: 60 + (1 - 60) / 5 is 48.
    EXPECT_EQ(rowColors()[0], (ColorRgba8{48, 56, 64, 255}));

    list.itemColor = item;
    // The third value has no label, so its row is expected to be empty.
    for (const auto& [value, label] : {std::pair{0.5, "two"}, {1.0, ""}}) {
        choice.applyHostValue(value);
        user.tick();
        auto expected = filledImage(80, 20, item);
        font.drawTextLine(expected.view(), label, {40, 10}, TextAnchor::center,
                          {13, 0, list.textColor.withAlpha(255)});
        EXPECT_EQ(differingArea(expected.view(), user.screen()), IntRect{}) << value;
    }
}

TEST_F(Dropdown, APictureTakesThePlaceOfTheLabelsAtOnce) {
    constexpr Rows pictured{{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}}};
    list.setPicture(drawnImage(80, 60, [&](int, int y) { return pictured[y / 20]; }));
    user.tick();
    EXPECT_EQ(paintedArea(user.screen().crop({0, 0, 80, 20}), pictured[1]), IntRect{});
    user.click({10, 10});
    EXPECT_EQ(rowColors(), pictured);

    // The list is still open; its rows grow to 40 pixels and the picture is stretched with them.
    list.setPosition({0, 0, 90, 120});
    user.tick();
    EXPECT_EQ(user.pixelAt({89, 119}), pictured[2]);
}

} // namespace
