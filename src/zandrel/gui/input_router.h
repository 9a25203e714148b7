/// The input half of a window listener: it carries the mouse and the keys into an element tree, and
/// gives the dragged and the focused element their turn before the others.
#pragma once

#include "zandrel/gui/editor_geometry.h"
#include "zandrel/gui/element.h"
#include "zandrel/window/window.h"

namespace zandrel {

class InputRouter : public IWindowListener {
public:
    InputRouter(UIElement& rootElement, const EditorGeometry& editorGeometry)
        : tree{rootElement}, geometry{editorGeometry} {}

    bool mousePressed(IntPoint point, MouseButton button, bool isDoubleClick, MouseState state) override;
    bool mouseReleased(IntPoint point, MouseButton button, MouseState state) override;
    bool wheelTurned(IntPoint point, IntPoint notches, MouseState state) override;
    void mouseMoved(IntPoint point, IntPoint delta, MouseState state) override;
    bool keyPressed(KeyCode key) override;
    bool keyReleased(KeyCode key) override;
    void captureLost() final;
    void mouseLeftWindow() override;
    CursorKind currentCursor() const override;

private:
    /// A press reaches the host before its drag begins, and the host may run its message loop or close
    /// the editor there. The button can thus be gone before there is a drag for that to end.
    enum class Press { none, underWay, overtaken };

    UIElement& tree;
    const EditorGeometry& geometry;
    Press press = Press::none;
};

} // namespace zandrel
