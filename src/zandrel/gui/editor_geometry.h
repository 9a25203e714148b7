/// Where an editor lies in its window, whose size the host may choose freely.
#pragma once

#include "zandrel/graphics/geometry.h"

namespace zandrel {

struct EditorGeometry {
    IntPoint windowSize;
    IntPoint guiSize;

    /// What the window shows of the editor, in window coordinates. A smaller editor is centred, and a
    /// larger one is cut off at the right and the bottom.
    [[nodiscard]] constexpr IntRect guiArea() const {
        const IntPoint shown{std::min(guiSize.x, windowSize.x), std::min(guiSize.y, windowSize.y)};
        return IntRect::fromSize((windowSize.x - shown.x) / 2, (windowSize.y - shown.y) / 2, shown.x,
                                 shown.y);
    }

    [[nodiscard]] constexpr IntRect guiBounds() const { return {0, 0, guiSize.x, guiSize.y}; }
    [[nodiscard]] constexpr IntRect windowBounds() const { return {0, 0, windowSize.x, windowSize.y}; }

    [[nodiscard]] constexpr IntPoint toEditor(IntPoint windowPoint) const {
        return windowPoint - guiArea().origin();
    }

    /// Where the window shows `editorArea`, as far as it does.
    [[nodiscard]] constexpr IntRect toWindow(IntRect editorArea) const {
        return intersection(editorArea.translated(guiArea().origin()), guiArea());
    }
};

} // namespace zandrel
