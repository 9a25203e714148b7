/*
 * Tests the Win32 window with real windows, first by itself and then beneath a complete editor.
 * Most tests send a message straight to the window procedure and compare the calls that
 * RecordingListener wrote down; some move the real cursor or run the message loop until something
 * shows. Host supplies the parent window and tells of keys and focus changes that reach it. A
 * recurring theme is a window that dies early: through its parent, a close message, or a callback
 * that destroys it while its own procedure is still running.
 */
#include "support/allocation_counter.h"
#include "support/test_images.h"
#include "zandrel/core/float_environment_guard.h"
#include "zandrel/gui/probe.h"
#include "zandrel/window/win32/win32_window.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

/// Writes down the calls that it gets, and shows a framebuffer of one colour.
struct RecordingListener : IWindowListener {
    bool mousePressed(IntPoint point, MouseButton button, bool isDoubleClick, MouseState state) override {
        lastState = state;
        return note(isDoubleClick ? "double" : "press", point, static_cast<int>(button));
    }
    bool mouseReleased(IntPoint point, MouseButton button, MouseState) override {
        return note("release", point, static_cast<int>(button));
    }
    bool wheelTurned(IntPoint point, IntPoint notches, MouseState) override {
        return note("wheel", point, notches);
    }
    void mouseMoved(IntPoint point, IntPoint delta, MouseState state) override {
        lastState = state;
        note("move", point, delta);
    }
    bool keyPressed(KeyCode key) override { return note("key", static_cast<int>(key)); }
    bool keyReleased(KeyCode key) override { return note("keyUp", static_cast<int>(key)); }
    void paintFrame(WindowPixelFormat format) override { note("paint", static_cast<int>(format)); }
    // The window paints from the returned view, so the pixels have to stay alive and in place
    // until the next resize. The first channel ends up as blue: {30, 20, 10} appears on screen as
    // RGB(10, 20, 30).
    ImageView<const ColorRgba8> windowResized(IntPoint size) override {
        pixels = support::filledImage(size.x, size.y, ColorRgba8{30, 20, 10, 255});
        note("resized", size);
        return pixels.view();
    }
    void collectDirtyAreas() override { note("collect"); }
    IntRect dirtyBounds() const override { return dirty; }
    void captureLost() override { note("captureLost"); }
    void mouseLeftWindow() override { note("left"); }
    void animationTick(double dt, double time) override {
        summedSteps += dt;
        age = time;
        note("tick");
    }
    CursorKind currentCursor() const override { return CursorKind::arrow; }

    // Logs first and runs afterEvent last, so the hook may destroy the window that is calling. The
    // listener itself has to survive, since the answer is read afterwards. The float environment
    // is taken here, inside the window's call.
    bool note(std::string_view event, auto... values) {
        std::ostringstream text;
        text << event;
        ((text << ' ' << values), ...);
        log.push_back(text.str());
        environment = FloatEnvironment::current();
        if (afterEvent)
            afterEvent();
        return handles;
    }

    Events log;
    bool handles = true;
    std::function<void()> afterEvent;
    MouseState lastState;
    FloatEnvironment environment{};
    OwnedImage<ColorRgba8> pixels;
    IntRect dirty;
    double summedSteps = 0;
    double age = 0;
};

// Has to equal the id that the window gives its timer, as the tests send WM_TIMER themselves.
constexpr WPARAM timerId = 144;

std::string classNameOf(HWND window) {
    char name[64]{};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Windows refuses to unregister a class while one of its windows exists, so a false answer here
// also means that the window is gone.
bool isRegistered(const std::string& className) {
    WNDCLASSA description;
    return GetClassInfoA(GetModuleHandleA(nullptr), className.c_str(), &description) != 0;
}

IntPoint clientSizeOf(HWND window) {
    // A client rectangle starts at (0, 0), so right and bottom are its size.
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

COLORREF colorAt(HWND window, int x, int y) {
    HDC device = GetDC(window);
    const COLORREF color = GetPixel(device, x, y);
    ReleaseDC(window, device);
    return color;
}

/// Runs the message loop until `condition` holds; false when it does not within a generous time.
bool pumpUntil(const std::function<bool()>& condition) {
    for (const ULONGLONG deadline = GetTickCount64() + 20000; !condition(); Sleep(1)) {
        if (GetTickCount64() > deadline)
            return false;
        // Checks the condition after each message, so the loop stops right at the one that fulfils
        // it and leaves the rest in the queue.
        for (MSG message; !condition() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageW(&message);
    }
    return true;
}

/// Holds a key down for this thread.
struct HeldKey {
    explicit HeldKey(int virtualKey) {
        BYTE keys[256]{};
        // The high bit marks a key as down. SetKeyboardState changes the calling thread's table,
        // so no real key press is involved, and the destructor releases all keys at once.
        keys[virtualKey] = 0x80;
        SetKeyboardState(keys);
    }
    ~HeldKey() {
        BYTE keys[256]{};
        SetKeyboardState(keys);
    }
};

/// A host's top-level window, which tells a test of the keys that reach it and of losing the focus.
struct Host : testing::Test {
    // Static, because a window procedure has no way to a fixture. The destructor has to empty
    // both.
    static inline std::function<void()> onKey;
    static inline std::function<void()> onFocusLost;

    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if ((message == WM_KEYDOWN || message == WM_KEYUP) && onKey)
            onKey();
        if (message == WM_KILLFOCUS && onFocusLost)
            onFocusLost();
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static HWND openFrame() {
        const WNDCLASSW description{.lpfnWndProc = procedure, .lpszClassName = L"host"};
        // Registers the class again for every frame; after the first time this fails and the
        // existing class is used. WS_POPUP gives no border, so client (0, 0) is screen (40, 30).
        RegisterClassW(&description);
        return CreateWindowW(L"host", nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 40, 30, 400, 300,
                             nullptr, nullptr, nullptr, nullptr);
    }

    ~Host() override {
        // The hooks go first: destroying the frame can send it WM_KILLFOCUS, and by now the locals
        // that a hook refers to are gone. Members of derived fixtures, such as the window, are
        // already destroyed here.
        onKey = onFocusLost = {};
        DestroyWindow(frame);
    }

    HWND frame = openFrame();
};

struct Window : Host {
    void open(HWND parent) {
        // The new window is made before the assignment destroys the former one, so for a moment
        // both exist.
        window = openNativeWindow(parent, &listener, {120, 80});
        hwnd = static_cast<HWND>(window->nativeHandle());
    }

    void SetUp() override {
        open(frame);
        ASSERT_EQ(happened(), (Events{"resized (120, 80)"}));
    }

    Events happened() { return std::exchange(listener.log, {}); }

    Events send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        // SendMessage calls the procedure directly and returns when it is done, so the log holds
        // just what this message caused, provided it was empty before.
        SendMessageW(hwnd, message, wParam, lParam);
        return happened();
    }

    RecordingListener listener;
    Owned<IWindow> window;
    HWND hwnd = nullptr;
};

TEST_F(Window, IsAFocusedChildWithAClassOfItsOwnAndLeavesNothingBehind) {
    const std::string name = classNameOf(hwnd);
    EXPECT_EQ(name.size(), 44u);
    EXPECT_TRUE(name.starts_with("zandrel_")) << name;
    EXPECT_EQ(GetParent(hwnd), frame);
    EXPECT_EQ(GetFocus(), hwnd);
    EXPECT_EQ(GetClassLongW(hwnd, GCL_STYLE), DWORD{CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC});

    const auto second = openNativeWindow(frame, nullptr, {5, 5});
    EXPECT_NE(classNameOf(static_cast<HWND>(second->nativeHandle())), name);

    send(WM_LBUTTONDOWN);
    EXPECT_EQ(GetFocus(), hwnd) << "a click takes the focus back";
    window.reset();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(isRegistered(name));
    // Keeps the message loop running for more than 60 ms, so that a timer left behind by the first
    // window would have time to fire.
    const std::int64_t later = second->currentTimeMs() + 60;
    pumpUntil([&] { return second->currentTimeMs() > later; });
    EXPECT_EQ(happened(), Events{}) << "neither the teardown nor the timer reaches the listener";
}

TEST_F(Window, ReportsButtonsWhereTheMouseWasLastSeen) {
    // The message says (9, 9), but a button is reported at the position of the last move, and no
    // move has come yet.
    EXPECT_EQ(send(WM_LBUTTONDOWN, 0, MAKELPARAM(9, 9)), (Events{"press (0, 0) 0"}));
    EXPECT_EQ(send(WM_MOUSEMOVE, 0, MAKELPARAM(10, 20)), (Events{"move (10, 20) (10, 20)"}));
    // Coordinates are signed, and the second pair is the distance from the last position: -3 - 10
    // = -13 and 25 - 20 = 5.
    EXPECT_EQ(send(WM_MOUSEMOVE, 0, MAKELPARAM(-3, 25)), (Events{"move (-3, 25) (-13, 5)"}));

    const struct {
        UINT down, doubleClick, up;
        WPARAM wParam;
        std::string button;
    } cases[] = {{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONUP, 0, "0"},
                 {WM_RBUTTONDOWN, WM_RBUTTONDBLCLK, WM_RBUTTONUP, 0, "1"},
                 {WM_MBUTTONDOWN, WM_MBUTTONDBLCLK, WM_MBUTTONUP, 0, "2"},
                 {WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1), "3"},
                 {WM_XBUTTONDOWN, WM_XBUTTONDBLCLK, WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2), "4"}};
    for (const auto& [down, doubleClick, up, wParam, button] : cases) {
        EXPECT_EQ(send(down, wParam), (Events{"press (-3, 25) " + button}));
        EXPECT_EQ(send(doubleClick, wParam), (Events{"double (-3, 25) " + button}));
        EXPECT_EQ(GetCapture(), hwnd);
        // Giving up the capture makes Windows send WM_CAPTURECHANGED at once, so the loss is
        // reported before the release.
        EXPECT_EQ(send(up, wParam), (Events{"captureLost", "release (-3, 25) " + button}));
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(Window, HearsOfThePointerLeavingAfterEveryVisit) {
    const auto movingReports = [&](int x, int y, std::string_view event) {
        listener.log.clear();
        SetCursorPos(x, y);
        const auto matches = [event](const std::string& entry) { return entry.starts_with(event); };
        return pumpUntil([&] { return std::ranges::any_of(listener.log, matches); });
    };
    // Windows reports a leaving pointer once per request, so the window has to ask again on each
    // visit; a single visit would not show that. Screen (45, 37) is (5, 7) in the window, and
    // (900, 700) is outside the frame.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(movingReports(45, 37, "move (5, 7)")) << visit;
        ASSERT_TRUE(movingReports(900, 700, "left")) << visit;
    }
}

TEST_F(Window, ReportsHeldButtonsAndModifiers) {
    const std::pair<WPARAM, MouseState> cases[] = {
        {MK_LBUTTON, {.leftDown = true}},   {MK_RBUTTON, {.rightDown = true}},
        {MK_MBUTTON, {.middleDown = true}}, {MK_XBUTTON1, {.x1Down = true}},
        {MK_XBUTTON2, {.x2Down = true}},    {MK_CONTROL, {.ctrlDown = true}},
        {MK_SHIFT, {.shiftDown = true}}};
    for (const auto& [wParam, state] : cases) {
        send(WM_MOUSEMOVE, wParam);
        EXPECT_EQ(listener.lastState, state) << wParam;
    }
    // Mouse messages carry flags for Ctrl and Shift but none for Alt, so the window has to ask for
    // the key's state.
    const HeldKey alt{VK_MENU};
    send(WM_LBUTTONDOWN);
    EXPECT_EQ(listener.lastState, MouseState{.altDown = true});
}

TEST_F(Window, ReportsWholeWheelNotchesInItsOwnCoordinates) {
    // Wheel messages carry screen coordinates, unlike other mouse messages: (45, 37) minus the
    // frame's (40, 30) is (5, 7). A notch is 120, so -240 makes -2, and -60 is cut to 0 but still
    // reported.
    const LPARAM onScreen = MAKELPARAM(45, 37);
    EXPECT_EQ(send(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), onScreen), (Events{"wheel (5, 7) (0, -2)"}));
    EXPECT_EQ(send(WM_MOUSEWHEEL, MAKEWPARAM(0, -60), onScreen), (Events{"wheel (5, 7) (0, 0)"}));
}

TEST_F(Window, TranslatesKeysAndPassesOnThoseThatNobodyTakes) {
    int keysAtHost = 0;
    onKey = [&] { ++keysAtHost; };
    // Digits start at 5 and lower case letters at 15, so 9 is 14 and Z is 15 + 25 = 40. The number
    // pad shares the digits' codes: 5 + 7 = 12. Keys without a code of their own, such as F2, give
    // 71.
    const std::pair<WPARAM, int> cases[] = {{VK_SPACE, 0}, {VK_UP, 1},      {VK_DOWN, 2},   {VK_LEFT, 3},
                                            {VK_RIGHT, 4}, {'0', 5},        {'9', 14},      {VK_NUMPAD7, 12},
                                            {'A', 15},     {'Z', 40},       {VK_BACK, 67},  {VK_RETURN, 68},
                                            {VK_F2, 71},   {VK_ESCAPE, 69}, {VK_DELETE, 70}};
    for (const auto& [virtualKey, code] : cases)
        EXPECT_EQ(send(WM_KEYDOWN, virtualKey), (Events{"key " + std::to_string(code)}));
    const HeldKey shift{VK_SHIFT};
    // With Shift, letters move up by 26: 15 + 26 = 41.
    EXPECT_EQ(send(WM_KEYUP, 'A'), (Events{"keyUp 41"}));
    EXPECT_EQ(keysAtHost, 0);

    listener.handles = false;
    send(WM_KEYDOWN, VK_SPACE);
    send(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(keysAtHost, 2);
}

TEST_F(Window, HandlesMessagesInItsOwnFloatEnvironment) {
    const FloatEnvironment hosts = FloatEnvironment::current();
    send(WM_MOUSEMOVE);
    EXPECT_EQ(listener.environment.sseControl, 0x9FFFu);
    // The caller's environment has to be back once the message is handled, although the listener
    // ran in a different one.
    EXPECT_EQ(FloatEnvironment::current(), hosts);
}

TEST_F(Window, PaintsOnlyWhatATickReportedAsDirty) {
    UpdateWindow(hwnd);
    // The first paint collects the dirty areas itself, as no tick has come before it. Later paints
    // leave this to the ticks.
    EXPECT_EQ(happened(), (Events{"collect", "paint 0"}));
    EXPECT_EQ(colorAt(hwnd, 119, 79), RGB(10, 20, 30));

    EXPECT_EQ(send(WM_TIMER, timerId + 1), Events{});
    EXPECT_EQ(send(WM_TIMER, timerId), (Events{"tick", "collect"}));
    EXPECT_FALSE(GetUpdateRect(hwnd, nullptr, FALSE));

    fillPixels(listener.pixels.view(), {1, 1, 1, 255});
    listener.pixels.view().at(10, 5) = {3, 2, 1, 255};
    // The two areas come from separate ticks and must both survive until the paint. The pixel at
    // (50, 40) lies between them and keeps its old colour, so they are not merged into one
    // bounding rectangle. (109, 69) is the last pixel of the second, whose right and bottom edges
    // are exclusive.
    for (const IntRect dirty : {IntRect{10, 5, 20, 15}, IntRect{100, 60, 110, 70}}) {
        listener.dirty = dirty;
        send(WM_TIMER, timerId);
    }
    UpdateWindow(hwnd);
    EXPECT_EQ(happened(), (Events{"paint 0"}));
    EXPECT_EQ(colorAt(hwnd, 10, 5), RGB(1, 2, 3));
    EXPECT_EQ(colorAt(hwnd, 109, 69), RGB(1, 1, 1));
    EXPECT_EQ(colorAt(hwnd, 50, 40), RGB(10, 20, 30));
}

TEST_F(Window, TicksByItself) {
    while (std::ranges::count(listener.log, "tick") < 3)
        window->pumpOneMessage();
    EXPECT_GE(listener.age, 0.02);
    // The steps have to add up to the time that is reported with them, or animations would drift
    // from the clock.
    EXPECT_NEAR(listener.summedSteps, listener.age, 1e-9);
}

TEST_F(Window, ResizesItselfAndOnRequestItsParents) {
    HWND panel = CreateWindowW(L"host", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 130, 100, frame, nullptr,
                               nullptr, nullptr);
    open(panel);
    happened();
    // WM_SIZE alone does nothing: the listener hears of a new size through resizeTo.
    EXPECT_EQ(send(WM_SIZE), Events{});

    EXPECT_TRUE(window->resizeTo({100, 70}, false));
    EXPECT_EQ(happened(), (Events{"resized (100, 70)"}));
    EXPECT_EQ(clientSizeOf(panel), (IntPoint{130, 100}));

    // The parents grow by the difference and don't take on the size itself. From 100 x 70 to 150 x
    // 60 is +50 and -10, so the panel goes from 130 x 100 to 180 x 90 and the frame from 400 x 300
    // to 450 x 290.
    EXPECT_TRUE(window->resizeTo({150, 60}, true));
    EXPECT_EQ(clientSizeOf(hwnd), (IntPoint{150, 60}));
    EXPECT_EQ(clientSizeOf(panel), (IntPoint{180, 90}));
    EXPECT_EQ(clientSizeOf(frame), (IntPoint{450, 290}));
}

TEST_F(Window, IsInertAfterACloseMessage) {
    const std::string name = classNameOf(hwnd);
    EXPECT_EQ(send(WM_CLOSE), (Events{"captureLost", "left"}));
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(isRegistered(name));
    EXPECT_EQ(window->nativeHandle(), nullptr);
    EXPECT_FALSE(window->resizeTo({10, 10}, true));
}

TEST_F(Window, NoticesItsEndFromTheLastMessageAlone) {
    static WNDPROC ownProcedure;
    // Swallows WM_DESTROY, so the window can learn of its end from WM_NCDESTROY alone, the last
    // message it gets. The lambda must not capture anything to serve as a procedure, hence the
    // static variable.
    const WNDPROC withholdDestroy = [](HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
        return message == WM_DESTROY ? 0 : CallWindowProcW(ownProcedure, handle, message, wParam, lParam);
    };
    ownProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(withholdDestroy)));

    DestroyWindow(frame);
    EXPECT_EQ(happened(), (Events{"captureLost", "left"}));
    EXPECT_EQ(window->nativeHandle(), nullptr);
    EXPECT_FALSE(window->resizeTo({10, 10}, true));
}

TEST_F(Window, IsInertWhenTheSystemRefusesToMakeIt) {
    // The handle of a destroyed window is no valid parent, so creating a child of it fails.
    HWND formerFrame = openFrame();
    DestroyWindow(formerFrame);
    open(formerFrame);
    EXPECT_EQ(hwnd, nullptr);
    EXPECT_FALSE(window->resizeTo({10, 10}, true));
    EXPECT_EQ(happened(), Events{});
}

TEST_F(Window, MayBeDestroyedFromInsideAnyCallThatReachesTheHost) {
    const std::pair<UINT, WPARAM> messages[] = {{WM_LBUTTONDOWN, 0}, {WM_LBUTTONUP, 0}, {WM_MOUSEMOVE, 0},
                                                {WM_MOUSEWHEEL, 0},  {WM_KEYDOWN, 'A'}, {WM_MOUSELEAVE, 0},
                                                {WM_TIMER, timerId}};
    // Keys that the listener doesn't take go on to the host, which takes the procedure further
    // after the window is gone.
    listener.handles = false;
    for (const auto& [message, wParam] : messages) {
        // The old hook has to go before the next window opens, or the resized event would already
        // run it.
        listener.afterEvent = {};
        open(frame);
        // Gives the window the mouse capture, so that WM_LBUTTONUP first reports its loss. The
        // hook destroys the window there, and no release may follow: one event is all that each
        // message yields.
        send(WM_LBUTTONDOWN);
        const std::string name = classNameOf(hwnd);
        listener.afterEvent = [&] { window.reset(); };
        EXPECT_EQ(send(message, wParam).size(), 1u) << message;
        EXPECT_FALSE(isRegistered(name)) << message;
    }
}

TEST_F(Window, StandsAloneWithoutAParentAndAListener) {
    const auto lone = openNativeWindow(nullptr, nullptr, {200, 100});
    HWND handle = static_cast<HWND>(lone->nativeHandle());
    EXPECT_EQ(GetAncestor(handle, GA_ROOT), handle);
    // KillTimer fails because no timer was started: without a listener there is nobody to tick
    // for.
    EXPECT_FALSE(KillTimer(handle, timerId));
    SendMessageW(handle, WM_LBUTTONDOWN, 0, 0);
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_EQ(lone->nativeHandle(), nullptr);
}

TEST(Bridge, IsKnownByTheEndOfItsPath) {
    EXPECT_TRUE(isBridgeExecutable("C:\\Host\\ilbridge.exe"));
    // The comparison is case-sensitive, and the name has to match from its first letter on:
    // bridge.exe alone is too short.
    EXPECT_FALSE(isBridgeExecutable("C:\\Host\\ILBRIDGE.EXE"));
    EXPECT_FALSE(isBridgeExecutable("bridge.exe"));
}

struct Editor : Host {
    HWND open() { return static_cast<HWND>(editor.openEditor(frame, nullptr, client, 0)); }

    static bool shows(HWND window, int x, int y, COLORREF color) {
        // The screen changes only after a tick and a paint have passed through the message loop,
        // so this waits for the colour instead of reading it once.
        return pumpUntil([=] { return colorAt(window, x, y) == color; });
    }

    // Declared before the editor, so that it outlives the probe, which writes to it.
    Events log;
    support::FakeEditorClient client;
    support::PlainEditor editor{SizePolicy{.defaultSize = {100, 80}, .scalesX = {1, 2}}};
    Probe& probe = editor.place<Probe>({10, 10, 50, 50}, "a", log);
};

TEST_F(Editor, ShowsItsElementsAndFollowsChangesAndResizes) {
    HWND window = open();
    EXPECT_TRUE(shows(window, 10, 10, RGB(200, 10, 20)));
    EXPECT_EQ(colorAt(window, 99, 79), RGB(60, 70, 80));

    probe.color = {1, 2, 3, 0};
    probe.invalidateAll();
    EXPECT_TRUE(shows(window, 49, 49, RGB(1, 2, 3)));

    // Sizes that the layout can't fit, even an empty one, are accepted and kept as the editor's
    // size.
    for (const EditorSize size : {EditorSize{0, 0}, {30, 20}, {220, 180}}) {
        EXPECT_TRUE(editor.applyWindowSize(size));
        UpdateWindow(window);
        EXPECT_EQ(editor.editorSize(), size);
    }
    // At twice the default, the layout is 200 x 160 and leaves a black margin of 10 on each side
    // of 220 x 180. The probe keeps its unscaled place, so its corner is at 10 + 10 = 20, and the
    // layout's last pixel is (209, 169).
    EXPECT_EQ(colorAt(window, 9, 100), RGB(0, 0, 0));
    EXPECT_EQ(colorAt(window, 20, 20), RGB(1, 2, 3));
    EXPECT_EQ(colorAt(window, 209, 169), RGB(60, 70, 80));
}

TEST_F(Editor, OpeningTwiceLeavesOneWindow) {
    const std::string firstClass = classNameOf(open());
    HWND second = open();
    // The first window must be destroyed along with its class, not merely hidden behind the
    // second.
    EXPECT_FALSE(isRegistered(firstClass));
    EXPECT_EQ(GetWindow(frame, GW_CHILD), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), nullptr);
}

TEST_F(Editor, SurvivesLosingItsParentInTheMiddleOfADrag) {
    HWND window = open();
    const std::string name = classNameOf(window);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    log.clear();

    DestroyWindow(frame);
    // The drag has to end before the pointer leaves, so the element doesn't wait for a release
    // that will never come.
    EXPECT_EQ(log, (Events{"a dragEnded", "a left"}));
    EXPECT_FALSE(editor.applyWindowSize({200, 160}));
    editor.closeEditor();
    EXPECT_FALSE(isRegistered(name));

    // The fixture's destructor destroys whatever frame holds, so the new frame is stored there.
    frame = openFrame();
    EXPECT_TRUE(shows(open(), 10, 10, RGB(200, 10, 20)));
}

TEST_F(Editor, MayBeClosedByAKeyThatItPassesToTheHost) {
    HWND window = open();
    // The editor is closed from within the host's procedure, while the window that passed the key
    // on is still handling it.
    onKey = [&] { editor.closeEditor(); };
    SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Editor, MayBeClosedWhileItsNewWindowTakesTheFocus) {
    // The frame needs the focus first: the new window then takes it away, and WM_KILLFOCUS reaches
    // the hook while openEditor is still running.
    SetFocus(frame);
    onFocusLost = [&] { editor.closeEditor(); };
    EXPECT_EQ(open(), nullptr);
    onFocusLost = {};
    EXPECT_EQ(GetWindow(frame, GW_CHILD), nullptr);
    EXPECT_FALSE(editor.context().askForResize({200, 160}));
}

TEST_F(Editor, PaintsWithoutAllocating) {
    HWND window = open();
    const auto repaint = [&] {
        probe.invalidateAll(DirtyLayer::pbrAndRaw);
        SendMessageW(window, WM_TIMER, timerId, 0);
        UpdateWindow(window);
    };
    // Two rounds come first, so that buffers that are made or grown on first use are in place
    // before counting starts.
    repaint();
    repaint();
    const support::AllocationCounter allocations;
    repaint();
    EXPECT_EQ(allocations.count(), 0u);
}

} // namespace
} // namespace zandrel
