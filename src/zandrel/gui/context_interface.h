/// What elements and the product may ask of their editor. Sizes are in pixels. For the editor's thread
/// only, except where said.
#pragma once

#include "zandrel/graphics/geometry.h"

namespace zandrel {

class IProfiler;
class ResampleScratch;
class ThreadPool;
class UIElement;

class IUIContext {
public:
    virtual ~IUIContext() = default;

    /// Screen pixels for each of the editor's, as the system and as the user set it. Both are 1.
    [[nodiscard]] virtual float scaleFactor() const = 0;
    [[nodiscard]] virtual float zoomFactor() const = 0;

    /// The size that the editor was designed at.
    [[nodiscard]] virtual IntPoint defaultSize() const = 0;
    [[nodiscard]] virtual int defaultWidth() const = 0;
    [[nodiscard]] virtual int defaultHeight() const = 0;

    [[nodiscard]] virtual IntPoint guiSize() const = 0;
    [[nodiscard]] virtual IntPoint windowSize() const = 0;
    [[nodiscard]] virtual IntPoint windowPixelSize() const = 0;

    /// Resizes the window in the way that the host needs. False when it is refused or there is no window.
    virtual bool askForResize(IntPoint size) = 0;

    /// The root's `screenshotTaken` gets the next frame that is painted. Any thread may ask.
    virtual void askForScreenshot() = 0;

    [[nodiscard]] virtual IntPoint snapToAllowedSize(IntPoint size) const = 0;
    [[nodiscard]] virtual bool allowsResizing() const = 0;

    [[nodiscard]] virtual ResampleScratch& sharedResampler() = 0;
    [[nodiscard]] virtual ThreadPool& sharedThreadPool() = 0;

    /// Null when there is none.
    [[nodiscard]] virtual IProfiler* activeProfiler() = 0;

    /// Sixteen slots for the product's own use. Any other index stores nothing and reads null.
    virtual void setUserPointer(int index, void* pointer) = 0;
    [[nodiscard]] virtual void* userPointer(int index) const = 0;

    [[nodiscard]] virtual UIElement& rootElement() = 0;

    /// "__ROOT__" names the root. Null when `id` is null or no element has it.
    [[nodiscard]] virtual UIElement* elementById(const char* id) = 0;
};

} // namespace zandrel
