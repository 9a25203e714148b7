/*
 * Drives the complete editor through a live client and checks what a single panel cannot show:
 * allocation, idle redraws, the hint line and partial repaints. Audio enters through playTick(),
 * the pointer through an EditorHarness, and results are read from the harness's screen. tick(0)
 * paints pending changes without letting time pass.
 */
#include "quorvane/editor/editor_fixture.h"
#include "support/allocation_counter.h"
#include "support/test_images.h"

namespace quorvane {
namespace {

using namespace zandrel;

TEST_F(Editor, IsMadeOnlyOnRequestAndFedWithoutAllocating) {
    playTick();
    EXPECT_EQ(client.editor(), nullptr);
    gui();
    // Counting starts after gui(), so making the editor may allocate.
    const support::AllocationCounter allocations;
    for (int tick = 0; tick < 30; ++tick)
        playTick();
    EXPECT_EQ(allocations.count(), 0);
}

TEST_F(Editor, RestsWhenNothingHappensAndAnUnchangedLayoutRedrawsNothing) {
    support::EditorHarness user{gui()};
    ASSERT_TRUE(user.settle());
    gui().updateLayout();
    EXPECT_TRUE(user.tick().isEmpty());
}

TEST_F(Editor, HintLineNamesWhatIsTouchedForFourSeconds) {
    support::EditorHarness user{gui()};
    // The capture copies the screen once, here, so later calls compare with the bar as it was
    // before the pointer moved.
    const auto hintChange = [&, blank = support::copyOf(user.screen())] {
        user.tick(0);
        return support::differingArea(blank.view().crop(layout::hintBar),
                                      user.screen().crop(layout::hintBar));
    };
    automateEverything();
    user.moveTo(middleOf(layout::sequencerDisplay) + IntPoint{20, 0});
    EXPECT_TRUE(hintChange().isEmpty());

    user.moveTo(middleOf(layout::rateSelector.box));
    EXPECT_NEAR(middleOf(hintChange()).x, layout::hintBar.width() / 2, 2);
    // 3.9 s and then 0.2 s make 4.1 s, just past the four seconds.
    user.tick(3.9);
    EXPECT_FALSE(hintChange().isEmpty());
    user.tick(0.2);
    EXPECT_TRUE(hintChange().isEmpty());
}

TEST_F(Editor, RedrawingAPanelInPiecesLeavesNoSeam) {
    // This release() is the Release parameter, not the end of a press as in user.release().
    parameters.release().setByUser(100);
    support::EditorHarness user{gui()};
    user.settle();
    const OwnedImage<ColorRgba8> whole = support::copyOf(user.screen());
    // Only these two areas are invalidated, but the loop below compares the whole design, so paint
    // that spills over a piece's edge is found too.
    for (const IntRect piece : {IntRect{251, 171, 411, 483}, IntRect{497, 65, 603, 517}})
        gui().invalidateArea(piece, DirtyLayer::pbrAndRaw);
    user.tick(0);

    int worst = 0;
    for (int y = 0; y < layout::designSize.y; ++y) {
        for (int x = 0; x < layout::designSize.x; ++x)
            worst = std::max(worst, std::abs(whole.view().at(x, y).r - user.pixelAt({x, y}).r));
    }
    EXPECT_LE(worst, 2) << "more than the rounding of a gradient";
}

} // namespace
} // namespace quorvane
