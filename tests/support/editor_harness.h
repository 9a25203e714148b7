/// Drives an editor as a user and a host would, in an off-screen window:
///
///     PlainEditor editor;
///     auto& knob = editor.place<UIKnob>({10, 10, 50, 50}, parameter);
///     EditorHarness user{editor};
///     user.drag({30, 30}, {30, 10});
///     user.settle();
///     EXPECT_EQ(user.diffuseAt({30, 15}), lit);
///
/// Points are in window coordinates, which are the editor's as long as the window has an allowed size.
/// Declare the harness after the editor, and the editor after the parameters of its widgets.
#pragma once

#include "support/offscreen_window.h"
#include "zandrel/gui/gui_graphics.h"

#include <string>

namespace support {

/// Shows the diffuse map's colour as it is, which gives the raw layer an exact backdrop.
zandrel::Owned<zandrel::ICompositor> createUnlitCompositor(zandrel::ThreadPool&);

/// An editor with a flat background, by default unlit and of any size.
class PlainEditor : public zandrel::GUIGraphics {
public:
    static constexpr zandrel::RenderOptions unlit{.createCompositor = createUnlitCompositor};

    explicit PlainEditor(zandrel::IntPoint designSize = {200, 150}, zandrel::RenderOptions options = unlit);
    explicit PlainEditor(const zandrel::SizePolicy& policy, zandrel::RenderOptions options = unlit);

    /// Adds an `Element`, whose constructor gets the context and then `arguments`.
    template <typename Element, typename... Arguments>
    Element& place(zandrel::IntRect box, Arguments&&... arguments) {
        Element& element = makeChild<Element>(std::forward<Arguments>(arguments)...);
        element.setPosition(box);
        return element;
    }

    void drawPbrLayers(const zandrel::PbrLayers& layers, zandrel::DirtyRects rects) override;

    zandrel::ColorRgba8 backgroundDiffuse{60, 70, 80, 0};
    zandrel::ColorL16 backgroundDepth = zandrel::defaultDepth;
    zandrel::ColorRgba8 backgroundMaterial{128, 64, 128, 255};
};

/// The plug-in as the editor sees it, with answers that a test chooses.
struct FakeEditorClient final : zandrel::IClient {
    bool proposeEditorSize(int width, int height) override;
    bool reportEditorResized() override;
    zandrel::DawKind dawKind() const override { return daw; }
    zandrel::WrapperFormat wrapperFormat() const override { return format; }

    zandrel::DawKind daw = zandrel::DawKind::flStudio;
    zandrel::WrapperFormat format = zandrel::WrapperFormat::flp;
    bool acceptsProposals = false;
    bool acceptsReports = true;
    std::string calls; ///< Such as "propose 300x200;report;".
};

class EditorHarness {
public:
    using IntPoint = zandrel::IntPoint;
    using MouseButton = zandrel::MouseButton;

    static constexpr double tickSeconds = 0.015;

    /// Opens the editor and paints its first frame.
    explicit EditorHarness(zandrel::GUIGraphics& editorToDrive);
    ~EditorHarness();

    /// Opens the editor again, without painting.
    void open();

    /// Invalid once the editor has been closed.
    OffscreenWindow& window() { return *openWindow; }

    // Input. Nothing is painted until the next tick.

    void moveTo(IntPoint point);
    void moveBy(IntPoint delta) { moveTo(pointer + delta); }
    void leaveWindow();

    /// These move to `point` first, and return whether the event was taken.
    bool press(IntPoint point, MouseButton button = MouseButton::left, bool isDoubleClick = false);
    bool click(IntPoint point, MouseButton button = MouseButton::left);
    bool turnWheel(IntPoint point, int notches);

    /// A click, and then a second one that is marked as double.
    void doubleClick(IntPoint point);
    void release(MouseButton button = MouseButton::left);

    /// Presses, moves in one step and releases.
    void drag(IntPoint from, IntPoint to);

    /// Presses and releases the key; returns whether the press was taken.
    bool type(zandrel::KeyCode key);

    // Time.

    /// Animates and paints; returns the area that changed, which is empty when nothing did.
    zandrel::IntRect tick(double dt = tickSeconds) { return window().tick(dt); }

    /// Ticks until a tick changes nothing; false when that has not happened after `maxTicks`.
    bool settle(int maxTicks = 1000);

    // Pixels as of the last tick. The screen is opaque RGBA; the maps are in editor coordinates.

    zandrel::ImageView<const zandrel::ColorRgba8> screen() { return window().screen(); }
    zandrel::ColorRgba8 pixelAt(IntPoint point) { return screen().at(point.x, point.y); }
    zandrel::PbrLayers layers() { return editor.pbrLayers(); }
    zandrel::ColorRgba8 diffuseAt(IntPoint point) { return layers().diffuse.at(point.x, point.y); }
    int depthAt(IntPoint point) { return layers().depth.at(point.x, point.y).l; }
    zandrel::ColorRgba8 materialAt(IntPoint point) { return layers().material.at(point.x, point.y); }

    FakeEditorClient client;

    /// Goes with every mouse event. Set the modifier keys here; the buttons follow by themselves.
    zandrel::MouseState held;

private:
    bool& isHeld(MouseButton button);

    zandrel::GUIGraphics& editor;
    OffscreenWindow* openWindow = nullptr;
    IntPoint pointer;
};

} // namespace support
