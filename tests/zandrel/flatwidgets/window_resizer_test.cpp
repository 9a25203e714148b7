/*
 * Drives the resize grip in the corner of an editor and checks what it asks of the window and
 * which colour it shows. The editor allows three scales, so a drag is matched to the nearest
 * allowed size before the window hears of it. The client records the calls in order, and the
 * colours are read from the screen after a tick.
 */
#include "support/editor_harness.h"
#include "support/test_images.h"
#include "zandrel/flatwidgets/window_resizer.h"

#include <gtest/gtest.h>

namespace {

using namespace zandrel;
using namespace support;

constexpr IntRect corner{150, 50, 200, 100};
constexpr IntPoint onStripe{198, 98};

struct WindowResizer : testing::Test {
    // Opaque greys, which tell the states apart whatever the canvas's rounding.
    enum Grey : std::uint8_t { background = 60, idle = 100, hovered = 140, dragged = 180, refused = 220 };

    WindowResizer() {
        grip.idleColor = {idle, idle, idle, 255};
        grip.hoveredColor = {hovered, hovered, hovered, 255};
        grip.draggedColor = {dragged, dragged, dragged, 255};
        grip.refusedColor = {refused, refused, refused, 255};
    }

    int greyAfter(double seconds) {
        user.tick(seconds);
        return user.pixelAt(onStripe).r;
    }

    // The allowed sizes are 200 by 100, 300 by 150 and 400 by 200. The grip refers to a widget
    // that lives in the editor, so the editor has to be declared first.
    PlainEditor editor{SizePolicy{.defaultSize = {200, 100}, .scalesX = {1, 1.5f, 2}}};
    UIWindowResizer& grip = editor.place<UIWindowResizer>(corner);
    EditorHarness user{editor};
};

TEST_F(WindowResizer, AsksOnceForEachAllowedSizeItIsDraggedTo) {
    user.press(onStripe);
    // This asks for 248 by 124, just short of 250 by 125, the middle between two sizes. The next
    // move passes it, and the third, at 272 by 136, still means 300 by 150 and must not ask again.
    user.moveBy({48, 24});
    EXPECT_EQ(user.client.calls, "");
    user.moveBy({4, 2});
    user.moveBy({20, 10});
    EXPECT_EQ(editor.size(), (IntPoint{300, 150}));
    user.release();

    user.drag(onStripe, onStripe + IntPoint{60, 30});
    EXPECT_EQ(user.client.calls, "propose 300x150;report;propose 400x200;report;");
}

TEST_F(WindowResizer, ShowsItsStateAndForAWhileARefusal) {
    user.moveTo(onStripe);
    EXPECT_NEAR(greyAfter(0), hovered, 1);
    user.press(onStripe);
    EXPECT_NEAR(greyAfter(0), dragged, 1);

    user.window().refusesResizing = true;
    user.moveBy({100, 50});
    user.release();
    // The refusal outlasts the release and ends between 1.15 and 1.25 seconds. The pointer has
    // left the grip by then, so idle follows and not hovered.
    EXPECT_NEAR(greyAfter(1.15), refused, 1);
    EXPECT_NEAR(greyAfter(0.1), idle, 1);
    EXPECT_TRUE(user.tick().isEmpty());
}

TEST_F(WindowResizer, DrawsThreeStripes) {
    grip.invalidateAll();
    user.tick();
    std::string bottomRow;
    // Samples x = 145, 155 and so on to 195; the first lies left of the grip.
    for (int x = corner.x1 - 5; x < corner.x2; x += 10)
        bottomRow += user.pixelAt({x, 99}).r != background ? '#' : '.';
    EXPECT_EQ(bottomRow, ".#.#.#");
    // The stripes run along x + y: 177 + 77 equals 155 + 99, a point of the first stripe, while
    // 172 + 72 falls short of it.
    EXPECT_NEAR(user.pixelAt({177, 77}).r, idle, 1);
    EXPECT_EQ(user.pixelAt({172, 72}).r, background);
}

TEST(WindowResizerOfFixedEditor, LetsClicksThrough) {
    // Without a list of scales there is nothing to choose from, so the grip must not take the
    // click.
    PlainEditor editor{SizePolicy{.defaultSize = {200, 100}}};
    editor.place<UIWindowResizer>(corner);
    EditorHarness user{editor};
    EXPECT_FALSE(user.click(onStripe));
}

} // namespace
