/*
 * Tests elements that paint into buffers of their own, which are then blended onto the screen by
 * opacity. The two test elements paint a few known columns of row 0, and the harness ticks the
 * editor and reads back the maps or final pixels. An element paints again only after it was
 * invalidated itself or resized; other redraws reuse its buffers. The last tests invalidate while
 * painting is under way, first from inside the painter and then from a second thread.
 */
#include "zandrel/gui/buffered_element.h"

#include "support/editor_harness.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace zandrel {
namespace {

using support::EditorHarness;
using support::PlainEditor;
using enum ElementFlags;

constexpr ColorRgba8 background{60, 70, 80, 255};

struct BufferedMaps : UIBufferedElementPBR {
    explicit BufferedMaps(UIContext& editorContext) : UIBufferedElementPBR{editorContext, drawsPbr} {}

    /// Column 0 stays transparent, 1 is half covered, 2 is covered, and 3 shows the untouched buffers.
    void drawIntoBuffers(const PbrLayers& buffers, const PbrOpacities& opacities) override {
        ++paintCount;
        // Just row 0 is written, so row 1 keeps opacity 0 and must stay invisible.
        buffers.crop({0, 0, 3, 1}).fill({255, 0, 80, 255}, {40000}, {0, 255, 128, 0});
        for (const ImageView<ColorL8> opacity : {opacities.diffuse, opacities.depth, opacities.material}) {
            opacity.at(1, 0).l = 128;
            // Column 3 becomes opaque without having been given a colour, depth or material, which
            // makes the initial buffer contents visible.
            opacity.at(2, 0).l = opacity.at(3, 0).l = 255;
        }
    }

    int paintCount = 0;
};

struct BufferedRaw : UIBufferedElementRaw {
    explicit BufferedRaw(UIContext& editorContext) : UIBufferedElementRaw{editorContext, drawsRaw} {}

    void drawIntoBuffer(ImageView<ColorRgba8> color, ImageView<ColorL8> opacity) override {
        color.at(0, 0) = {level, 0, 80, 255};
        opacity.at(0, 0).l = 255;
        // Pixel 1 has opacity but no colour, so the untouched black of the buffer darkens what
        // lies beneath.
        opacity.at(1, 0).l = 128;
        if (whilePainting)
            std::exchange(whilePainting, {})();
    }

    // Atomic because a test changes it from another thread while the painter reads it. Counting
    // past 255 wraps to 0.
    std::atomic<std::uint8_t> level = 255;
    std::function<void()> whilePainting;
};

struct Buffered : testing::Test {
    PlainEditor editor;
    EditorHarness user{editor};
};

TEST_F(Buffered, BlendEachMapByItsOpacity) {
    editor.place<BufferedMaps>({10, 10, 14, 12});
    editor.place<BufferedRaw>({20, 10, 24, 12});
    user.tick();
    // At opacity 128 the new value has a share of 128 / 255 and the old one 127 / 255. Red becomes
    // (255 x 128 + 60 x 127) / 255 = 158 and depth (40000 x 128 + 15000 x 127) / 255 = 27549. Full
    // opacity yields 39999 because of rounding in the depth blend.
    const struct {
        ColorRgba8 diffuse;
        int depth;
        ColorRgba8 material;
    } columns[] = {{{60, 70, 80, 0}, 15000, {128, 64, 128, 255}},
                   {{158, 35, 80, 128}, 27549, {64, 160, 128, 127}},
                   {{255, 0, 80, 255}, 39999, {0, 255, 128, 0}},
                   {{128, 128, 128, 0}, 15000, {128, 255, 128, 255}}};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(user.diffuseAt({10 + x, 10}), columns[x].diffuse) << x;
        EXPECT_EQ(user.depthAt({10 + x, 10}), columns[x].depth) << x;
        EXPECT_EQ(user.materialAt({10 + x, 10}), columns[x].material) << x;
    }
    EXPECT_EQ(user.pixelAt({20, 10}), (ColorRgba8{255, 0, 80, 255}));
    // Black at half opacity leaves 127 / 255 of the background: 60, 70, 80 become 30, 35, 40.
    EXPECT_EQ(user.pixelAt({21, 10}), (ColorRgba8{30, 35, 40, 255}));
    EXPECT_EQ(user.pixelAt({22, 10}), background);
}

// The views then start inside the element, and the buffers have to be read from the same place.
TEST_F(Buffered, AnElementThatSticksOutShowsItsOwnVisiblePart) {
    editor.place<BufferedMaps>({-2, 10, 2, 12});
    editor.place<BufferedMaps>({10, -1, 14, 1});
    editor.place<BufferedRaw>({-1, 20, 3, 22});
    editor.place<BufferedRaw>({20, -1, 24, 1});
    user.tick();
    // The element starts at x = -2, so screen column 0 shows its column 2 and screen column 1 its
    // column 3.
    EXPECT_EQ(user.diffuseAt({0, 10}), (ColorRgba8{255, 0, 80, 255}));
    EXPECT_EQ(user.diffuseAt({1, 10}), (ColorRgba8{128, 128, 128, 0}));
    EXPECT_EQ(user.depthAt({0, 10}), 39999);
    EXPECT_EQ(user.materialAt({1, 10}), (ColorRgba8{128, 255, 128, 255}));
    EXPECT_EQ(user.diffuseAt({12, 0}), (ColorRgba8{60, 70, 80, 0})) << "only row 0 is covered";
    // Starting at x = -1, the element shows its half-covered column 1 first.
    EXPECT_EQ(user.pixelAt({0, 20}), (ColorRgba8{30, 35, 40, 255}));
    EXPECT_EQ(user.pixelAt({1, 20}), background);
    EXPECT_EQ(user.pixelAt({20, 0}), background);
}

TEST_F(Buffered, PaintAgainOnlyAfterTheirOwnInvalidationOrAResize) {
    auto& element = editor.place<BufferedMaps>({10, 10, 14, 12});
    user.tick();
    // Redrawing the editor has to blend the kept buffers again without calling the painter.
    editor.invalidateAll();
    user.tick();
    EXPECT_EQ(element.paintCount, 1);
    element.invalidateArea({0, 0, 1, 1});
    user.tick();
    EXPECT_EQ(element.paintCount, 2);
    element.setPosition({10, 10, 90, 90});
    user.tick();
    EXPECT_EQ(element.paintCount, 3);
}

TEST_F(Buffered, AnInvalidationDuringThePaintingIsNotLost) {
    auto& element = editor.place<BufferedRaw>({10, 10, 14, 12});
    element.whilePainting = [&] {
        // The colour was already written with level 255 in this painting, so 7 can reach the
        // screen only if the request made meanwhile leads to another painting.
        element.level = 7;
        element.invalidateAll();
    };
    user.settle();
    EXPECT_EQ(user.pixelAt({10, 10}).r, 7);
}

TEST_F(Buffered, AnotherThreadMayInvalidateDuringLayoutAndPainting) {
    auto& element = editor.place<BufferedRaw>({10, 10, 14, 12});
    std::atomic<bool> done = false;
    std::thread automation{[&] {
        while (!done) {
            ++element.level;
            element.invalidateArea({0, 0, element.width(), 1});
            element.invalidateAll(DirtyLayer::pbrAndRaw);
            std::this_thread::yield();
        }
    }};
    for (int frame = 0; frame <= 100; ++frame) {
        // The element moves and changes its width between 4 and 10 in each frame, so buffers are
        // resized while the other thread asks for its width and invalidates it.
        element.setPosition(IntRect::fromSize(frame, frame, 4 + frame % 7, 2));
        user.tick();
    }
    // The thread ends only once this is set, so it must come before the join. The tick after the
    // join picks up the final level.
    done = true;
    automation.join();
    user.tick();
    EXPECT_EQ(user.pixelAt({100, 100}).r, element.level);
    // Exactly the two visible pixels of row 0 may differ from the background, so nothing is left
    // behind at the hundred earlier positions.
    EXPECT_EQ(support::paintedArea(user.screen(), background), (IntRect{100, 100, 102, 101}));
}

} // namespace
} // namespace zandrel
