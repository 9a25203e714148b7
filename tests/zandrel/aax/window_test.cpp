/*
 * Runs the real editor in a child window of a popup frame and acts as the user by sending mouse
 * messages. What it paints is compared with a second editor drawn off screen, and its edits and
 * resizes are read from the calls that the fake host noted.
 */
#include "quorvane/plugin/quorvane_client.h"
#include "support/editor_harness.h"
#include "zandrel/aax/hosted_plugin.h"

#include <windows.h>

namespace zandrel::aax {
namespace {

constexpr IntPoint sequencerSwitch{40, 405};
constexpr IntPoint resizeGrip{815, 609};
constexpr IntPoint barePanel{700, 570};

COLORREF shownColor(HWND window, IntPoint point) {
    // Forces any pending paint, so that the pixel read is current.
    UpdateWindow(window);
    HDC device = GetDC(window);
    const COLORREF color = GetPixel(device, point.x, point.y);
    ReleaseDC(window, device);
    return color;
}

COLORREF offScreenColor(IntPoint point) {
    quorvane::QuorvaneClient client;
    const ColorRgba8 color =
        support::EditorHarness{dynamic_cast<GUIGraphics&>(*client.ensureEditor())}.pixelAt(point);
    return RGB(color.r, color.g, color.b);
}

void sendMouse(HWND window, std::initializer_list<UINT> messages, IntPoint point) {
    for (const UINT message : messages)
        SendMessageW(window, message, 0, MAKELPARAM(point.x, point.y));
}

TEST(EffectGuiInAWindow, ShowsTheEditorAndCarriesItsEditsAndResizesToTheHost) {
    HWND frame = CreateWindowW(L"static", nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1100, 800,
                               nullptr, nullptr, nullptr, nullptr);
    FakeHost host;
    host.nativeView = frame;
    const HostedPlugin plugin{host, heapNew<quorvane::QuorvaneClient>()};
    // Drops what initialisation reported, so that later comparisons see the mouse's effects alone.
    host.takeCalls();

    ASSERT_EQ(callAt(plugin.gui, 6, host.root()), 0);
    HWND window = GetWindow(frame, GW_CHILD);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(plugin.viewSize(), (std::array{615.0f, 821.0f}));
    EXPECT_EQ(shownColor(window, barePanel), offScreenColor(barePanel));

    sendMouse(window, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}, sequencerSwitch);
    EXPECT_EQ(host.takeCalls(), (Calls{"begin 10", "value 10 1", "end 10"}));

    sendMouse(window, {WM_MOUSEMOVE, WM_LBUTTONDOWN}, resizeGrip);
    sendMouse(window, {WM_MOUSEMOVE, WM_LBUTTONUP}, resizeGrip + IntPoint{205, 154});
    // Height comes first: the drag by 205 and 154 turns 615 by 821 into 615 + 154 = 769 by 821 +
    // 205 = 1026.
    EXPECT_EQ(host.takeCalls(), Calls{"resize 769 1026"});
    EXPECT_EQ(plugin.viewSize(), (std::array{769.0f, 1026.0f}));

    // A null container takes the view away, which must destroy the child window while the frame
    // still exists.
    EXPECT_EQ(callAt(plugin.gui, 6, static_cast<HostObject*>(nullptr)), 0);
    EXPECT_FALSE(IsWindow(window));
    DestroyWindow(frame);
}

} // namespace
} // namespace zandrel::aax
