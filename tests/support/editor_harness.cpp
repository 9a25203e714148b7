/*
 * Stands in for the user and the plug-in around an editor under test. Gestures are put together
 * from moveTo, press and release, which keep the pointer position and the held buttons in step
 * with the events sent to the window's listener. Pixels change only in a tick, where the unlit
 * compositor copies the diffuse colours unchanged, so a test can compare exact values.
 */
#include "support/editor_harness.h"

namespace support {

using namespace zandrel;

namespace {

class UnlitCompositor final : public ICompositor {
public:
    void resizeBuffers(int, int, int, int) override {}

    void compositeTiles(ImageView<ColorRgba8> output, std::span<const IntRect> tiles,
                        const Mipmap<ColorRgba8>& diffuse, const Mipmap<ColorRgba8>&, const Mipmap<ColorL16>&,
                        IProfiler*) override {
        // Material, depth and everything but diffuse level 0 are left out. Alpha becomes 255: the
        // default background {60, 70, 80, 0} comes out as {60, 70, 80, 255}.
        const ImageView<const ColorRgba8> colors = diffuse.level(0).view();
        for (const IntRect tile : tiles)
            for (int y = tile.y1; y < tile.y2; ++y)
                for (int x = tile.x1; x < tile.x2; ++x)
                    output.at(x, y) = colors.at(x, y).withAlpha(255);
    }
};

} // namespace

Owned<ICompositor> createUnlitCompositor(ThreadPool&) {
    return heapNew<UnlitCompositor>();
}

PlainEditor::PlainEditor(IntPoint designSize, RenderOptions options)
    : PlainEditor{
          SizePolicy{.kind = SizePolicy::Kind::freeSize, .defaultSize = designSize, .maxSize = {4096, 4096}},
          options} {}

PlainEditor::PlainEditor(const SizePolicy& policy, RenderOptions options)
    : GUIGraphics{policy, ElementFlags::drawsPbr, options} {}

void PlainEditor::drawPbrLayers(const PbrLayers& layers, DirtyRects rects) {
    for (const IntRect rect : rects)
        layers.crop(rect).fill(backgroundDiffuse, backgroundDepth, backgroundMaterial);
}

bool FakeEditorClient::proposeEditorSize(int width, int height) {
    calls += "propose " + std::to_string(width) + "x" + std::to_string(height) + ";";
    return acceptsProposals;
}

bool FakeEditorClient::reportEditorResized() {
    calls += "report;";
    return acceptsReports;
}

EditorHarness::EditorHarness(GUIGraphics& editorToDrive) : editor{editorToDrive} {
    // The factory has to be in place before open(), whose unchecked cast relies on the window
    // being an OffscreenWindow.
    editor.setWindowFactory(OffscreenWindow::open);
    open();
    // A step of zero paints the first frame without moving any animation on.
    tick(0);
}

EditorHarness::~EditorHarness() {
    // Members outlive this body, so the client that was passed to openEditor still exists while
    // the editor closes.
    editor.closeEditor();
}

void EditorHarness::open() {
    openWindow = static_cast<OffscreenWindow*>(editor.openEditor(nullptr, nullptr, client, 0));
}

void EditorHarness::moveTo(IntPoint point) {
    // The listener gets the step as well as the position: from {30, 30} to {30, 10} it is {0,
    // -20}.
    const IntPoint previous = std::exchange(pointer, point);
    window().listener.mouseMoved(point, point - previous, held);
}

void EditorHarness::leaveWindow() {
    window().listener.mouseLeftWindow();
}

bool EditorHarness::press(IntPoint point, MouseButton button, bool isDoubleClick) {
    moveTo(point);
    // The flag changes before the event goes out, so the state sent along already counts this
    // button as down. In release() it is already up.
    isHeld(button) = true;
    return window().listener.mousePressed(point, button, isDoubleClick, held);
}

void EditorHarness::release(MouseButton button) {
    isHeld(button) = false;
    window().listener.mouseReleased(pointer, button, held);
}

bool EditorHarness::click(IntPoint point, MouseButton button) {
    const bool taken = press(point, button);
    release(button);
    return taken;
}

void EditorHarness::doubleClick(IntPoint point) {
    click(point);
    press(point, MouseButton::left, true);
    release();
}

void EditorHarness::drag(IntPoint from, IntPoint to) {
    press(from);
    moveTo(to);
    release();
}

bool EditorHarness::turnWheel(IntPoint point, int notches) {
    moveTo(point);
    return window().listener.wheelTurned(point, {0, notches}, held);
}

bool EditorHarness::type(KeyCode key) {
    const bool taken = window().listener.keyPressed(key);
    window().listener.keyReleased(key);
    return taken;
}

bool EditorHarness::settle(int maxTicks) {
    // Stops at the first tick with an empty changed area, even if an animation has merely paused.
    // With maxTicks at 0 it returns false without ticking.
    for (int count = 0; count < maxTicks; ++count)
        if (tick().isEmpty())
            return true;
    return false;
}

bool& EditorHarness::isHeld(MouseButton button) {
    // The button's numeric value is the index, so this order must follow the enumerators of
    // MouseButton. A value past the end makes at() throw.
    constexpr std::array flags{&MouseState::leftDown, &MouseState::rightDown, &MouseState::middleDown,
                               &MouseState::x1Down, &MouseState::x2Down};
    return held.*flags.at(static_cast<std::size_t>(button));
}

} // namespace support
