#include "probe.h"
#include "support/allocation_counter.h"
#include "zandrel/gui/draw_batches.h"

#include <gtest/gtest.h>

#include <thread>

namespace zandrel {
namespace {

using support::differingArea;
using support::EditorHarness;
using support::PlainEditor;
using Rects = std::vector<IntRect>;
using enum ElementFlags;

constexpr ColorRgba8 background{60, 70, 80, 255};
constexpr ColorRgba8 red{200, 10, 20, 255};
constexpr ColorRgba8 green{10, 200, 20, 255};
constexpr ColorRgba8 black{0, 0, 0, 255};
constexpr RenderOptions lit{};

/// Shows when a pixel is drawn over twice.
struct Brightener : UIElement {
    explicit Brightener(UIContext& editorContext) : UIElement{editorContext, drawsRaw} {}

    void drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) override {
        for (const IntRect rect : rects)
            for (int y = rect.y1; y < rect.y2; ++y)
                for (int x = rect.x1; x < rect.x2; ++x)
                    ++layer.at(x, y).r;
    }
};

struct Redraw : testing::Test {
    Probe& add(IntRect box, ElementFlags flags) { return editor.place<Probe>(box, "", log, flags); }

    Events log;
    PlainEditor editor;
    EditorHarness user{editor};
};

TEST_F(Redraw, OnlyWhatWasInvalidatedIsDrawn) {
    Probe& raw = add({10, 10, 50, 50}, drawsRaw);
    Probe& pbr = add({60, 10, 100, 50}, drawsPbr | drawsRaw);
    Probe& neither = add({0, 100, 10, 110}, none);
    user.tick();
    const auto redrawn = [&](auto invalidate) {
        raw.drawnRects = pbr.drawnRects = {};
        invalidate();
        return user.tick();
    };

    EXPECT_EQ(redrawn([&] { neither.invalidateAll(); }), IntRect{});
    EXPECT_EQ(redrawn([&] { raw.setPosition(raw.position()); }), IntRect{});
    EXPECT_EQ(redrawn([&] { raw.invalidateArea({300, 0, 310, 5}); }), IntRect{});
    EXPECT_EQ(raw.layouts, Rects{raw.position()});
    EXPECT_EQ(raw.drawnRects, Rects{});

    EXPECT_EQ(redrawn([&] { raw.invalidateArea({1, 2, 3, 4}); }), (IntRect{11, 12, 13, 14}));
    EXPECT_EQ(raw.drawnRects, (Rects{{1, 2, 3, 4}}));
    EXPECT_EQ(pbr.drawnRects, Rects{});

    EXPECT_EQ(redrawn([&] { pbr.invalidateAll(DirtyLayer::rawOnly); }), pbr.position());
    EXPECT_EQ(redrawn([&] { pbr.invalidateArea({0, 0, 5, 5}); }), (IntRect{40, 0, 85, 35}));
    EXPECT_EQ(raw.drawnRects, (Rects{{30, 0, 40, 25}})) << "the raw layer goes over all that was lit again";

    editor.setPbrDirtyMargin(3);
    EXPECT_EQ(redrawn([&] { neither.invalidateAll(DirtyLayer::pbrAndRaw); }), (IntRect{0, 97, 13, 113}));
}

TEST_F(Redraw, AreasOfTicksWithoutAPaintPileUp) {
    for (const int x : {10, 30}) {
        add({x, 10, x + 5, 15}, drawsRaw);
        user.window().listener.collectDirtyAreas();
    }
    EXPECT_EQ(user.tick(), (IntRect{10, 10, 35, 15}));
    EXPECT_EQ(user.pixelAt({10, 10}), red);
}

TEST_F(Redraw, TheRawLayerAlwaysStartsFromTheLitPicture) {
    auto& brightener = editor.place<Brightener>({0, 0, 100, 100});
    for (int frame = 0; frame < 3; ++frame) {
        brightener.invalidateArea({0, 0, 30, 30});
        brightener.invalidateArea({20, 20, 40, 40}, DirtyLayer::pbrAndRaw);
        user.tick();
        EXPECT_EQ(differingArea(user.screen(), support::filledImage(200, 150, background).view()),
                  brightener.position());
        EXPECT_EQ(user.pixelAt({25, 25}).r, background.r + 1);
    }
}

TEST_F(Redraw, HigherElementsAndThenLaterOnesLieOnTop) {
    for (const ElementFlags layer : {drawsPbr, drawsRaw}) {
        Probe& first = add({10, 10, 30, 30}, layer);
        add({20, 20, 40, 40}, layer).color = green;
        user.tick();
        EXPECT_EQ(user.pixelAt({25, 25}), green);
        first.setZOrder(1);
        user.tick();
        EXPECT_EQ(user.pixelAt({25, 25}), red);
    }
}

TEST_F(Redraw, MovedAndHiddenElementsLeaveNothingBehind) {
    Probe& parent = add({10, 10, 20, 20}, drawsPbr);
    auto& child = parent.makeChild<Probe>("", log);
    child.setPosition({150, 100, 160, 110});
    user.tick();
    parent.setPosition({80, 10, 90, 20});
    user.tick();
    EXPECT_EQ(support::paintedArea(user.screen(), background), (IntRect{80, 10, 160, 110}));

    parent.setVisible(false);
    parent.makeChild<Probe>("", log).setPosition({0, 0, 5, 5});
    user.tick();
    EXPECT_EQ(support::paintedArea(user.screen(), background), IntRect{});

    child.setVisible(false);
    parent.setVisible(true);
    user.tick();
    EXPECT_EQ(support::paintedArea(user.screen(), background), (IntRect{0, 0, 90, 20}));
}

TEST_F(Redraw, AnElementThatSticksOutDrawsFromTheEditorsEdge) {
    const Probe& probe = add({-10, 140, 20, 170}, drawsRaw);
    user.tick();
    EXPECT_EQ(probe.drawnRects, (Rects{{0, 0, 20, 10}}));
}

TEST_F(Redraw, APlainElementIsACheckerboard) {
    editor.place<UIElement>({3, 5, 40, 40}, drawsPbr);
    user.tick();
    EXPECT_EQ(user.diffuseAt({10, 12}), (ColorRgba8{150, 150, 150, 0}));
    EXPECT_EQ(user.diffuseAt({11, 12}), (ColorRgba8{100, 100, 100, 0}));
    EXPECT_EQ(user.diffuseAt({11, 13}), (ColorRgba8{150, 150, 150, 0}));
    EXPECT_EQ(user.materialAt({3, 5}), (ColorRgba8{0x80, 0x19, 0x80, 0xff}));
    EXPECT_EQ(user.depthAt({3, 5}), 15000);
}

TEST_F(Redraw, ElementsDrawTogetherUnlessTheyOverlapOrWantToBeAlone) {
    UIElement* a = &add({0, 0, 10, 10}, drawsRaw);
    UIElement* b = &add({10, 0, 20, 10}, drawsRaw | pbrAlone);
    UIElement* overA = &add({5, 5, 8, 20}, drawsRaw);
    UIElement* alone = &add({50, 0, 60, 10}, drawsRaw | rawAlone);
    EXPECT_EQ(firstBatchSize(std::array{a, b, overA}, rawAlone), 2u);
    EXPECT_EQ(firstBatchSize(std::array{b, overA}, rawAlone), 2u);
    EXPECT_EQ(firstBatchSize(std::array{a, alone, b}, rawAlone), 1u);
    EXPECT_EQ(firstBatchSize(std::array{alone, b}, rawAlone), 1u);
}

TEST_F(Redraw, EachElementOfABatchDrawsOnce) {
    std::vector<UIElement*> row;
    for (int x = 0; x < 100; x += 20)
        row.push_back(&editor.place<Brightener>({x, 0, x + 20, 10}));
    ASSERT_EQ(firstBatchSize(row, rawAlone), row.size());
    user.tick();
    const auto brightened = support::filledImage(100, 10, ColorRgba8{61, 70, 80, 255});
    EXPECT_EQ(differingArea(user.screen().crop({0, 0, 100, 10}), brightened.view()), IntRect{});
}

TEST_F(Redraw, AnElementThatIsAloneInItsLayerDrawsOnTheEditorsThread) {
    struct Witness : UIElement {
        using UIElement::UIElement;
        void drawRawLayer(ImageView<ColorRgba8>, DirtyRects) override { drawer = std::this_thread::get_id(); }
        void drawPbrLayers(const PbrLayers&, DirtyRects) override { drawer = std::this_thread::get_id(); }
        std::thread::id drawer;
    };
    std::vector<const Witness*> witnesses;
    for (int x = 0; const ElementFlags flags : {drawsPbr | pbrAlone, drawsRaw | rawAlone}) {
        for (int twin = 0; twin < 2; ++twin, x += 10)
            witnesses.push_back(&editor.place<Witness>({x, 0, x + 10, 10}, flags));
    }
    user.tick();
    for (const Witness* witness : witnesses)
        EXPECT_EQ(witness->drawer, std::this_thread::get_id()) << witness->position();
}

TEST(Lighting, IsRenewedInTheMarginAroundAChange) {
    Events log;
    PlainEditor editor{IntPoint{200, 150}, lit};
    EditorHarness user{editor};
    editor.place<Probe>({80, 60, 110, 90}, "", log, drawsPbr);
    const IntRect renewed = user.tick();
    auto partial = support::filledImage(renewed.width(), renewed.height(), black);
    copyPixels(user.screen().crop(renewed), partial.view());

    editor.invalidateAll(DirtyLayer::pbrAndRaw);
    user.tick();
    EXPECT_EQ(differingArea(user.screen().crop(renewed), partial.view()), IntRect{});
}

TEST(Window, GetsOpaquePixelsInItsOwnByteOrder) {
    const struct {
        WindowPixelFormat format;
        ColorRgba8 element, border;
    } cases[] = {{WindowPixelFormat::bgra, {3, 2, 1, 255}, {0, 0, 0, 255}},
                 {WindowPixelFormat::argb, {255, 1, 2, 3}, {255, 0, 0, 0}},
                 {WindowPixelFormat::rgba, {1, 2, 3, 255}, {0, 0, 0, 255}}};
    for (const auto& [format, element, border] : cases) {
        Events log;
        PlainEditor editor{SizePolicy{.defaultSize = {11, 3}}};
        editor.place<Probe>({0, 0, 11, 3}, "", log).color = {1, 2, 3, 4};
        EditorHarness user{editor};
        user.window().format = format;
        editor.applyWindowSize({13, 3});
        user.tick();
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(user.pixelAt({x, 2}), x == 0 || x == 12 ? border : element) << x;
    }
}

/// Something of everything, with relief at the edges, where the lighting reads beyond the maps.
void furnish(PlainEditor& editor, Events& log) {
    editor.place<Probe>({0, 0, 30, 20}, "corner", log, drawsPbr);
    editor.place<Probe>({40, 30, 70, 60}, "block", log, drawsPbr).color = green;
    editor.place<UIElement>({60, 50, 400, 400}, drawsPbr);
    editor.place<Probe>({5, 40, 25, 50}, "label", log, drawsRaw);
    editor.place<Brightener>({30, 0, 90, 45});
}

TEST(Window, ShowsTheRightPictureAfterEveryResizeAndReopening) {
    const SizePolicy policy{.defaultSize = {100, 80}, .scalesX = {1, 2}};
    Events log;
    PlainEditor editor{policy, lit};
    furnish(editor, log);
    EditorHarness user{editor};

    const IntPoint sizes[] = {{120, 91}, {0, 0}, {60, 30}, {200, 160}, {1, 500}, {1500, 900}, {100, 80}};
    for (const IntPoint size : sizes) {
        ASSERT_TRUE(editor.applyWindowSize({size.x, size.y}));
        PlainEditor fresh{policy.largestFittingSize(size), lit};
        furnish(fresh, log);
        EditorHarness reference{fresh};
        auto expected = support::filledImage(size.x, size.y, black);
        copyPixels(reference.screen(), expected.view().crop(editor.geometry().guiArea()));

        for (const bool reopened : {false, true}) {
            if (reopened)
                user.open();
            user.tick();
            ASSERT_EQ(user.screen().size(), size);
            EXPECT_EQ(differingArea(user.screen(), expected.view()), IntRect{}) << size << reopened;
            EXPECT_EQ(user.tick(), IntRect{}) << size << reopened;
        }
    }
}

TEST(Window, ShowsAChangeWhereTheEditorLies) {
    PlainEditor editor{SizePolicy{.defaultSize = {821, 615}}};
    EditorHarness user{editor};
    editor.applyWindowSize({1000, 700});
    user.tick();
    Events log;
    editor.place<Probe>({-5, -5, 10, 10}, "", log);
    EXPECT_EQ(user.tick(), (IntRect{89, 42, 99, 52}));
    EXPECT_EQ(user.pixelAt({89, 42}), red);
}

TEST(Window, SurvivesAnEditorThatShrinksToNothing) {
    Events log;
    PlainEditor editor{IntPoint{100, 80}, lit};
    furnish(editor, log);
    EditorHarness user{editor};
    const auto first = user.pixelAt({50, 40});
    for (const EditorSize size : {EditorSize{3, 70}, {1, 1}, {0, 9}, {0, 0}, {100, 80}}) {
        editor.applyWindowSize(size);
        user.tick();
    }
    EXPECT_EQ(user.pixelAt({50, 40}), first);
}

TEST(PbrMaps, PartialUpdatesGiveWhatFilteringEverythingGives) {
    constexpr IntPoint size{97, 70};
    PbrMaps maps;
    maps.resize(size);
    maps.updateMipmaps(Rects{maps.layers().bounds()});
    const Rects changes{{0, 0, 9, 5}, {9, 0, 31, 33}, {50, 61, 97, 70}, {90, 0, 97, 20}, {0, 50, 3, 70}};
    for (const IntRect area : changes) {
        copyPixels(support::randomImage<ColorRgba8>(97, 70, 1).view(), maps.layers().diffuse.crop(area));
        copyPixels(support::randomImage<ColorL16>(97, 70, 2).view(), maps.layers().depth.crop(area));
    }
    maps.updateMipmaps(changes);

    const auto expectLevels = []<class Pixel>(const Mipmap<Pixel>& actual,
                                              std::vector<MipmapQuality> filters) {
        Mipmap<Pixel> expected;
        expected.allocateLevels(static_cast<int>(filters.size()), 97, 70);
        ASSERT_EQ(actual.levelCount(), expected.levelCount());
        copyPixels(actual.level(0).view(), expected.level(0).view());
        for (int level = 1; level < expected.levelCount(); ++level) {
            expected.generateNextLevel(filters[level - 1], expected.level(level - 1).view().bounds(), level);
            EXPECT_EQ(differingArea(actual.level(level).view(), expected.level(level).view()), IntRect{})
                << level;
        }
    };
    using enum MipmapQuality;
    expectLevels(maps.diffuse, {alphaWeighted, cubic, cubic, cubic, cubic});
    expectLevels(maps.depth, {box, box, cubic, cubic});

    const ImageView<ColorL16> depth = maps.layers().depth;
    for (int y = -1; y <= size.y; ++y)
        for (int x = -1; x <= size.x + 1; ++x)
            ASSERT_EQ(depth.at(x, y), depth.at(std::clamp(x, 0, size.x - 1), std::clamp(y, 0, size.y - 1)));
}

TEST(Workers, TheirNumberDoesNotChangeThePicture) {
    Events log;
    PlainEditor one{IntPoint{200, 150}, {.workerCount = 1}};
    PlainEditor three{IntPoint{200, 150}, {.workerCount = 8}};
    ASSERT_EQ(three.threadPool().workerCount(), 3);
    furnish(one, log);
    furnish(three, log);
    EditorHarness users[] = {EditorHarness{one}, EditorHarness{three}};
    for (int frame = 0; frame < 8; ++frame) {
        for (PlainEditor* editor : {&one, &three}) {
            editor->findById("block")->setPosition(IntRect::fromSize(frame * 23, frame * 17, 30, 30));
            editor->findById("corner")->setPosition(IntRect::fromSize(frame * 11, 0, 30, 20));
            editor->findById("label")->setVisible(frame % 2 == 0);
        }
        EXPECT_EQ(users[0].tick(), users[1].tick());
        EXPECT_EQ(differingArea(users[0].screen(), users[1].screen()), IntRect{}) << frame;
    }
}

TEST(SteadyState, InputAndPaintingAllocateNothing) {
    struct Knob : UIElement {
        using UIElement::UIElement;
        MousePressResult handleMouseDown(IntPoint, MouseButton, bool, MouseState) override {
            return MousePressResult::takenStartDrag;
        }
        void handleDrag(IntPoint, IntPoint, MouseState) override { invalidateAll(); }
    };
    PlainEditor editor{IntPoint{200, 150}, lit};
    editor.place<Knob>({10, 10, 60, 60}, drawsPbr);
    editor.place<Knob>({70, 10, 120, 60}, drawsPbr);
    editor.place<Brightener>({0, 50, 200, 150});
    EditorHarness user{editor};
    const auto play = [&] {
        user.drag({20, 20}, {25, 90});
        user.drag({80, 20}, {25, 90});
        user.turnWheel({20, 20}, 1);
        user.type(KeyCode::space);
        EXPECT_FALSE(user.tick().isEmpty());
    };
    play();
    const support::AllocationCounter allocations;
    play();
    EXPECT_EQ(allocations.count(), 0u);
}

TEST(Screenshot, IsTakenOnceAtTheNextPaint) {
    struct Camera : PlainEditor {
        void screenshotTaken(ImageView<const ColorRgba8> picture, WindowPixelFormat,
                             const PbrLayers&) override {
            shots.push_back(picture.at(199, 149));
        }
        std::vector<ColorRgba8> shots;
    } editor;
    EditorHarness user{editor};
    std::thread{[&] { editor.context().askForScreenshot(); }}.join();
    for (int frame = 0; frame < 2; ++frame) {
        editor.invalidateArea({0, 0, 1, 1});
        user.tick();
    }
    EXPECT_EQ(editor.shots, std::vector{background});
}

TEST(Teardown, ChildrenMayInvalidateUntilTheyAreGone) {
    struct Listener : UIElement {
        using UIElement::UIElement;
        ~Listener() override { UIElement::invalidateAll(); }
    };
    PlainEditor editor;
    editor.place<Listener>({0, 0, 5, 5}, drawsRaw);
}

} // namespace
} // namespace zandrel
