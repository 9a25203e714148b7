/// A node of an editor's element tree: the base of every widget, every panel and the root.
///
/// An element's position is in editor coordinates, whatever its parent. Its handlers and its drawing
/// work in local coordinates, from its own top left corner.
///
/// Any thread may read the position and invalidate. Drawing runs on a pool thread or on the editor's
/// thread, beside elements that do not overlap, and everything else runs on the editor's thread. Children are
/// not added while the tree is being walked. Input and drawing allocate only until their scratch arrays have
/// grown.
#pragma once

#include "zandrel/core/grow_array.h"
#include "zandrel/core/memory.h"
#include "zandrel/gui/pbr_layers.h"
#include "zandrel/gui/shared_rect.h"
#include "zandrel/window/input.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace zandrel {

class UIContext;

enum class ElementFlags : std::uint32_t {
    none = 0,
    drawsRaw = 1,  ///< Draws into the raw layer, which lies over the lit picture.
    drawsPbr = 2,  ///< Draws into the maps that the compositor lights.
    animated = 4,  ///< Gets `stepAnimation` on every tick.
    rawAlone = 8,  ///< Draws its raw layer on the editor's thread, and so may use the pool.
    pbrAlone = 16, ///< Draws its maps on the editor's thread, and so may use the pool.
};

[[nodiscard]] constexpr ElementFlags operator|(ElementFlags a, ElementFlags b) {
    return static_cast<ElementFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

enum class DirtyLayer {
    fromFlags, ///< The lowest layer that the element draws in.
    rawOnly,
    pbrAndRaw,
};

enum class MousePressResult {
    taken,          ///< The element gets the focus.
    takenStartDrag, ///< The element gets the focus and becomes the dragged element.
    notHandled,
};

/// What a drawing operation has to redraw: rectangles that are disjoint, not empty, and inside the
/// views that come with them. It must not touch any other pixel.
using DirtyRects = std::span<const IntRect>;

class UIElement {
public:
    UIElement(UIContext& editorContext, ElementFlags elementFlags);
    virtual ~UIElement();

    UIElement(const UIElement&) = delete;
    UIElement& operator=(const UIElement&) = delete;

    // The tree.

    [[nodiscard]] UIContext& context() const { return sharedContext; }
    [[nodiscard]] bool hasFlag(ElementFlags flag) const { return (ownFlags | flag) == ownFlags; }

    template <typename Element>
    Element& addChild(Owned<Element> child) {
        Element& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Adds a new `Element`, whose constructor gets the context and then `arguments`.
    template <typename Element, typename... Arguments>
    Element& makeChild(Arguments&&... arguments) {
        return addChild(heapNew<Element>(context(), std::forward<Arguments>(arguments)...));
    }

    [[nodiscard]] std::string_view id() const { return idText.data(); }

    /// Keeps the first 63 characters.
    void setId(std::string_view newId);

    /// Searches this subtree depth first; null when no element has the identifier.
    [[nodiscard]] UIElement* findById(std::string_view wanted);

    // Place and visibility.

    [[nodiscard]] IntRect position() const { return ownPosition.load(); }
    [[nodiscard]] int width() const { return position().width(); }
    [[nodiscard]] int height() const { return position().height(); }
    [[nodiscard]] IntPoint size() const { return position().size(); }
    [[nodiscard]] IntPoint toLocal(IntPoint editorPoint) const { return editorPoint - position().origin(); }

    /// When the box changes, redraws the old and the new one and calls `updateLayout`.
    void setPosition(IntRect newPosition);

    /// Recomputes what depends on the element's box.
    virtual void updateLayout() {}

    /// A higher element is drawn later and is offered the mouse first.
    [[nodiscard]] int zOrder() const { return ownZOrder; }
    void setZOrder(int newZOrder);

    [[nodiscard]] bool isVisible() const { return ownVisibility; }
    [[nodiscard]] bool isVisibleInTree() const { return ownVisibility && parentVisibility; }
    void setVisible(bool newVisibility);

    // Input hooks. `delta` is the mouse's movement since the previous event.

    virtual bool hitTest(IntPoint point) const;
    virtual MousePressResult handleMouseDown(IntPoint /*point*/, MouseButton, bool /*isDoubleClick*/,
                                             MouseState) {
        return MousePressResult::notHandled;
    }
    virtual bool handleWheel(IntPoint /*point*/, IntPoint /*notches*/, MouseState) { return false; }
    virtual void handleHover(IntPoint /*point*/, IntPoint /*delta*/, MouseState) {}
    virtual void handleDrag(IntPoint /*point*/, IntPoint /*delta*/, MouseState) {}
    virtual bool handleKeyPress(KeyCode) { return false; }
    virtual bool handleKeyRelease(KeyCode) { return false; }

    // These come in pairs, also when the window closes in between, and after the state has changed.
    virtual void dragStarted() {}
    virtual void dragEnded() {}
    virtual void pointerEntered() {}
    virtual void pointerLeft() {}

    virtual void focusGained() {}
    virtual void focusLost() {}

    [[nodiscard]] bool isHovered() const;
    [[nodiscard]] bool isDragged() const;
    [[nodiscard]] bool hasFocus() const;

    [[nodiscard]] virtual CursorKind dragCursor() const { return dragCursorKind; }
    [[nodiscard]] virtual CursorKind hoverCursor() const { return hoverCursorKind; }
    virtual void setDragCursor(CursorKind kind) { dragCursorKind = kind; }
    virtual void setHoverCursor(CursorKind kind) { hoverCursorKind = kind; }

    // Input dispatch through the subtree, in editor coordinates. The mouse visits the children that
    // are at least as high as the element, then the element, then the lower children.

    /// An element that is hit but declines the click keeps it from its own lower children.
    bool dispatchMouseDown(IntPoint point, MouseButton button, bool isDoubleClick, MouseState state);
    bool dispatchWheel(IntPoint point, IntPoint notches, MouseState state);

    /// Returns whether the element under the mouse has been found, here or before.
    bool dispatchMouseMove(IntPoint point, IntPoint delta, MouseState state, bool alreadyFound);

    /// Keys visit the element and then its children in the order of adding, visible or not.
    bool dispatchKeyPress(KeyCode key);
    bool dispatchKeyRelease(KeyCode key);

    // Animation, in seconds. Invisible elements are animated too.

    virtual void animateTree(double dt, double time);
    virtual void stepAnimation(double /*dt*/, double /*time*/) {}

    // Drawing.

    virtual void invalidateAll(DirtyLayer layer = DirtyLayer::fromFlags);
    virtual void invalidateArea(IntRect localArea, DirtyLayer layer = DirtyLayer::fromFlags);

    /// The views hold the part of the element that lies inside the editor.
    virtual void drawRawLayer(ImageView<ColorRgba8> /*layer*/, DirtyRects) {}

    /// Draws a checkerboard, so that an element without a picture of its own stands out.
    virtual void drawPbrLayers(const PbrLayers& layers, DirtyRects rects);

    /// Appends the subtree's visible elements to the lists of the layers that they draw in.
    void collectDrawLists(GrowArray<UIElement*>& rawList, GrowArray<UIElement*>& pbrList);

    /// Draw what lies of the element in `areas`, given views and areas of the whole editor.
    void renderRawClipped(ImageView<ColorRgba8> layer, DirtyRects areas);
    void renderPbrClipped(const PbrLayers& layers, DirtyRects areas);

protected:
    /// For an element that owns something that its children use, and has to see them off first.
    void destroyChildren();

    /// Where the views of the drawing operations begin, from the element's own top left corner. Only
    /// an element that sticks out of the editor to the left or the top is drawn from further in.
    [[nodiscard]] IntPoint drawingOrigin() const;

private:
    using Elements = std::span<UIElement* const>;

    struct InputOrder {
        Elements upper;
        Elements lower;
    };

    /// Called once the element has been added to its parent, and just before the parent destroys it. Between
    /// the two it is wholly constructed, so that is when other threads may know of it.
    virtual void joinedTree() {}
    virtual void leavingTree() {}

    void adopt(Owned<UIElement> child);
    void propagateVisibility(bool own, bool parent);
    InputOrder sortChildrenForInput();
    bool isUnderMouse(IntPoint editorPoint) const;
    void markDirty(IntRect editorArea, DirtyLayer layer);
    IntRect clipDirtyRects(IntRect layerBounds, DirtyRects areas);

    UIContext& sharedContext;
    const ElementFlags ownFlags;
    SharedRect ownPosition;
    int ownZOrder = 0;
    bool ownVisibility = true;
    bool parentVisibility = true;
    CursorKind dragCursorKind = CursorKind::arrow;
    CursorKind hoverCursorKind = CursorKind::arrow;
    std::array<char, 64> idText{};
    GrowArray<UIElement*> ownedChildren;
    GrowArray<UIElement*> sortedChildren;
    GrowArray<IntRect> localDirtyRects;
};

/// The drawing order and the input order, for `sortStable`.
[[nodiscard]] int compareZAscending(const UIElement* a, const UIElement* b);
[[nodiscard]] int compareZDescending(const UIElement* a, const UIElement* b);

} // namespace zandrel
