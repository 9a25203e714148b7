#include "probe.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

using support::EditorHarness;
using support::PlainEditor;

struct Input : testing::Test {
    Probe& add(UIElement& parent, std::string_view name, IntRect box, int zOrder = 0) {
        auto& probe = parent.makeChild<Probe>(name, log);
        probe.setPosition(box);
        probe.setZOrder(zOrder);
        return probe;
    }

    Events happened() { return std::exchange(log, {}); }

    /// Only the events of one kind, by the names of their elements.
    std::string who(std::string_view event) {
        std::string names;
        for (const std::string& entry : happened())
            if (entry.substr(2).starts_with(event))
                names += entry.front();
        return names;
    }

    Events log;
    PlainEditor editor;
    EditorHarness user{editor};
    Probe& a = add(editor, "a", {10, 10, 50, 50});
    Probe& b = add(editor, "b", {60, 10, 100, 50});
};

TEST_F(Input, ADragOwnsTheMouseUntilTheButtonComesUp) {
    user.press({20, 25});
    EXPECT_EQ(happened(),
              (Events{"a entered", "a hover (10, 15)", "a down (10, 15)", "a dragStarted", "a focusGained"}));
    user.moveTo({70, 20});
    user.leaveWindow();
    EXPECT_EQ(happened(), (Events{"a drag (60, 10) (50, -5)"}));
    user.release();
    EXPECT_EQ(happened(), (Events{"a dragEnded", "a left", "b entered", "b hover (10, 10)"}));
    user.leaveWindow();
    EXPECT_EQ(happened(), (Events{"b left"}));
}

TEST_F(Input, ReleasingOutsideTheEditorEndsTheHover) {
    user.drag({20, 20}, {-5, 20});
    EXPECT_EQ(editor.context().hoveredElement(), nullptr);
    user.drag({20, 20}, {150, 100});
    EXPECT_TRUE(editor.isHovered());
}

TEST_F(Input, ASecondDragEndsTheFirst) {
    user.press({20, 20});
    user.moveTo({70, 20});
    happened();
    user.window().listener.mousePressed({70, 20}, MouseButton::right, false, {});
    EXPECT_EQ(happened(), (Events{"b down (10, 10)", "a dragEnded", "a left", "b entered", "b dragStarted",
                                  "a focusLost", "b focusGained"}));
    user.window().listener.captureLost();
    EXPECT_EQ(happened(), (Events{"b dragEnded"}));
}

TEST_F(Input, TheFocusFollowsClicksThatAreTaken) {
    a.pressResult = MousePressResult::taken;
    EXPECT_TRUE(user.press({20, 20}));
    EXPECT_FALSE(a.isDragged());
    user.click({20, 20});
    EXPECT_EQ(who("focusGained"), "a");
    EXPECT_FALSE(user.click({150, 100}));
    EXPECT_EQ(who("focusLost"), "a");
    EXPECT_FALSE(a.hasFocus());
}

TEST_F(Input, TheMouseVisitsUpperChildrenThenTheElementThenLowerChildren) {
    const IntRect box{10, 10, 50, 50};
    for (Probe* probe : {&a, &add(a, "l", box, -1), &add(a, "u", box), &add(editor, "s", box),
                         &add(editor, "t", box, 5), &add(editor, "z", box, -3)})
        probe->pressResult = MousePressResult::notHandled;

    EXPECT_FALSE(user.turnWheel({20, 20}, 1));
    EXPECT_EQ(who("wheel"), "tualsz");
    EXPECT_FALSE(user.click({20, 20}));
    EXPECT_EQ(who("down"), "tuas") << "a declined click does not reach lower children";
    user.moveTo({21, 21});
    EXPECT_EQ(who("hover"), "t");

    editor.findById("t")->setVisible(false);
    editor.findById("u")->setPosition({});
    a.setPosition({});
    user.click({20, 20});
    EXPECT_EQ(who("down"), "ls") << "an element that is missed passes the click down";
}

TEST_F(Input, HandlersGetPointsFromTheElementsOwnCorner) {
    a.setPosition({-10, 0, 20, 20});
    editor.applyWindowSize({5000, 150});
    const int border = (5000 - 4096) / 2;
    user.click({border + 5, 3});
    user.turnWheel({border + 5, 3}, 1);
    EXPECT_EQ(happened(),
              (Events{"a entered", "a hover (15, 3)", "a down (15, 3)", "a dragStarted", "a focusGained",
                      "a dragEnded", "a hover (15, 3)", "a hover (15, 3)", "a wheel (15, 3) (0, 1)"}));

    a.setPosition({0, 0, 0x7FFFFFFF, 20});
    EXPECT_FALSE(a.hitTest({-1, 0}));
    EXPECT_FALSE(a.hitTest({0, 20}));
}

TEST_F(Input, TheDraggedElementIsOfferedTheWheelFirst) {
    user.press({20, 20});
    user.turnWheel({70, 20}, -2);
    EXPECT_EQ(who("wheel"), "ab");
    a.takesEvents = true;
    EXPECT_TRUE(user.turnWheel({70, 20}, -2));
    EXPECT_EQ(happened().back(), "a wheel (60, 10) (0, -2)");
}

TEST_F(Input, KeysGoToTheFocusAndThenThroughTheTreeInTheOrderOfAdding) {
    add(a, "c", {}, 9).setVisible(false);
    user.click({70, 20});
    happened();
    EXPECT_FALSE(user.type(KeyCode::enter));
    EXPECT_EQ(happened(),
              (Events{"b key", "a key", "c key", "b key", "b keyUp", "a keyUp", "c keyUp", "b keyUp"}));
    b.takesEvents = true;
    EXPECT_TRUE(user.type(KeyCode::enter));
    EXPECT_EQ(happened(), (Events{"b key", "b keyUp"}));
}

TEST_F(Input, TheCursorIsThatOfTheDraggedOrElseTheHoveredElement) {
    a.setHoverCursor(CursorKind::pointingHand);
    a.setDragCursor(CursorKind::verticalDrag);
    const IWindowListener& listener = user.window().listener;
    EXPECT_EQ(listener.currentCursor(), CursorKind::arrow);
    user.moveTo({20, 20});
    EXPECT_EQ(listener.currentCursor(), CursorKind::pointingHand);
    user.press({20, 20});
    EXPECT_EQ(listener.currentCursor(), CursorKind::verticalDrag);
}

TEST_F(Input, OnlyFlaggedElementsAreAnimatedVisibleOrNot) {
    a.makeChild<Probe>("c", log, ElementFlags::animated).setVisible(false);
    user.tick();
    EXPECT_EQ(happened(), (Events{"c step"}));
}

TEST_F(Input, ClosingOrOpeningAgainEndsTheDragAndTheHover) {
    user.press({20, 20});
    happened();
    user.open();
    EXPECT_EQ(happened(), (Events{"a dragEnded", "a left"}));
    user.press({20, 20});
    happened();
    editor.closeEditor();
    EXPECT_EQ(happened(), (Events{"a dragEnded", "a left"}));
}

TEST_F(Input, GesturesStayPairedWheneverTheHostClosesTheEditor) {
    for (const std::string_view moment : {"down", "dragStarted", "drag", "dragEnded"}) {
        SCOPED_TRACE(moment);
        user.open();
        IWindowListener& listener = user.window().listener;
        a.afterEvent = [&](std::string_view event) {
            if (event == moment)
                editor.closeEditor();
        };
        listener.mousePressed({20, 20}, MouseButton::left, false, {});
        if (a.isDragged())
            listener.mouseMoved({21, 21}, {1, 1}, {});
        if (a.isDragged())
            listener.mouseReleased({21, 21}, MouseButton::left, {});

        EXPECT_EQ(editor.context().hoveredElement(), nullptr);
        EXPECT_EQ(std::ranges::count(log, "a entered"), std::ranges::count(log, "a left"));
        EXPECT_EQ(std::ranges::count(log, "a dragStarted"), 1);
        EXPECT_EQ(std::ranges::count(log, "a dragEnded"), 1);
        happened();
    }
    a.afterEvent = {};
}

TEST_F(Input, NoDragOutlivesItsButtonWhenTheHostRunsItsMessageLoopDuringThePress) {
    IWindowListener& listener = user.window().listener;
    const std::function<void()> interruptions[] = {[&] { user.release(); },
                                                   [&] {
                                                       user.click({70, 20});
                                                   },
                                                   [&] { listener.captureLost(); }, [&] { user.open(); }};
    for (const auto& interrupt : interruptions) {
        a.afterEvent = [&](std::string_view event) {
            if (event == "down")
                interrupt();
        };
        user.press({20, 20});
        EXPECT_FALSE(a.isDragged());
        EXPECT_EQ(who("dragEnded"), "a");
    }
    a.afterEvent = {};
}

TEST_F(Input, ADragThatBeginsWhileTheEditorClosesEndsToo) {
    user.press({20, 20});
    a.afterEvent = [&](std::string_view event) {
        if (event == "dragEnded")
            user.press({70, 20});
    };
    editor.closeEditor();
    EXPECT_EQ(who("dragEnded"), "ab");
    a.afterEvent = {};
}

using Context = Input;

TEST_F(Context, FindsElementsById) {
    UIContext& context = editor.context();
    const Probe& grandchild = add(b, "deep", {});
    a.setId("__ROOT__");
    EXPECT_EQ(context.elementById("deep"), &grandchild);
    EXPECT_EQ(context.elementById("__ROOT__"), &editor);
    EXPECT_EQ(context.elementById("dee"), nullptr);
    EXPECT_EQ(context.elementById(nullptr), nullptr);
}

TEST_F(Context, IgnoresUserPointersOutsideItsSixteenSlots) {
    for (const int index : {-1, 0, 15, 16, 1 << 30}) {
        editor.context().setUserPointer(index, &a);
        EXPECT_EQ(editor.context().userPointer(index), index == 0 || index == 15 ? &a : nullptr) << index;
    }
}

TEST_F(Context, TellsTheDesignTheEditorAndTheWindowSizeApart) {
    PlainEditor gui{SizePolicy{.defaultSize = {100, 80}, .scalesX = {1, 2}}};
    const EditorHarness host{gui};
    gui.applyWindowSize({210, 170});
    const UIContext& context = gui.context();
    EXPECT_EQ(context.defaultSize(), (IntPoint{100, 80}));
    EXPECT_EQ(context.guiSize(), (IntPoint{200, 160}));
    EXPECT_EQ(context.windowSize(), (IntPoint{210, 170}));
    EXPECT_EQ(context.snapToAllowedSize({190, 150}), (IntPoint{200, 160}));
    EXPECT_EQ(gui.snapToAllowedSize({190, 150}), (EditorSize{200, 160}));
    EXPECT_EQ(gui.fitAllowedSizeWithin({190, 150}), (EditorSize{100, 80}));
}

TEST_F(Context, ResizesTheWindowTheWayTheHostNeeds) {
    using enum WrapperFormat;
    const struct {
        WrapperFormat format;
        DawKind daw;
        bool acceptsProposal, acceptsReport, windowRefuses;
        bool answer, resized, withParents;
        std::string afterProposal;
    } cases[] = {
        {flp, DawKind::flStudio, false, true, false, true, true, false, "report;"},
        {flp, DawKind::flStudio, true, false, false, false, true, false, "report;"},
        {flp, DawKind::flStudio, true, true, true, false, false, false, ""},
        {hostSized, DawKind::flStudio, true, true, false, true, false, false, ""},
        {hostSized, DawKind::fixedFrameHost, false, true, false, true, true, false, ""},
        {pluginSized, DawKind::fixedFrameHost, true, true, false, true, true, true, ""},
        {pluginSized, DawKind::flStudio, true, true, false, true, true, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        PlainEditor gui;
        EditorHarness host{gui};
        host.client.format = c.format;
        host.client.daw = c.daw;
        host.client.acceptsProposals = c.acceptsProposal;
        host.client.acceptsReports = c.acceptsReport;
        host.window().refusesResizing = c.windowRefuses;

        EXPECT_TRUE(gui.context().askForResize({200, 150}));
        EXPECT_EQ(gui.context().askForResize({30, 20}), c.answer);
        EXPECT_EQ(host.client.calls, "propose 30x20;" + c.afterProposal);
        EXPECT_EQ(gui.size(), (c.resized ? IntPoint{30, 20} : IntPoint{200, 150}));
        EXPECT_EQ(host.window().resizedParents, c.withParents);
    }
}

TEST_F(Context, AClosedEditorKeepsItsSize) {
    editor.closeEditor();
    EXPECT_FALSE(editor.context().askForResize({30, 20}));
    EXPECT_FALSE(editor.applyWindowSize({30, 20}));
    EXPECT_TRUE(editor.applyWindowSize({200, 150}));
    EXPECT_EQ(editor.openEditor(nullptr, nullptr, user.client, 2), nullptr);
}

} // namespace
} // namespace zandrel
