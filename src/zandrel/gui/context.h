/// The state that all elements of one editor share. The root owns it, and it outlives the tree.
///
/// Any thread may add to the two dirty lists and ask for a screenshot; the rest belongs to the
/// editor's thread.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/graphics/resample_scratch.h"
#include "zandrel/gui/compositor/profiler.h"
#include "zandrel/gui/context_interface.h"
#include "zandrel/gui/dirty_rect_list.h"
#include "zandrel/gui/editor_geometry.h"
#include "zandrel/gui/size_policy.h"

#include <array>
#include <atomic>

namespace zandrel {

/// The services of the root that the context passes on.
class IEditorRoot {
public:
    [[nodiscard]] virtual UIElement& rootElement() = 0;
    [[nodiscard]] virtual const SizePolicy& sizePolicy() const = 0;
    [[nodiscard]] virtual const EditorGeometry& geometry() const = 0;
    [[nodiscard]] virtual ThreadPool& threadPool() = 0;
    virtual bool negotiateWindowSize(IntPoint size) = 0;

protected:
    ~IEditorRoot() = default;
};

class UIContext final : public IUIContext {
public:
    explicit UIContext(IEditorRoot& owner) : root{owner} {}

    float scaleFactor() const override { return 1.0f; }
    float zoomFactor() const override { return 1.0f; }
    IntPoint defaultSize() const override { return root.sizePolicy().defaultSize; }
    int defaultWidth() const override { return defaultSize().x; }
    int defaultHeight() const override { return defaultSize().y; }
    IntPoint guiSize() const override { return root.geometry().guiSize; }
    IntPoint windowSize() const override { return root.geometry().windowSize; }
    IntPoint windowPixelSize() const override { return windowSize(); }
    bool askForResize(IntPoint size) override {
        return size == windowSize() || root.negotiateWindowSize(size);
    }
    void askForScreenshot() override { screenshotRequested = true; }
    IntPoint snapToAllowedSize(IntPoint size) const override;
    bool allowsResizing() const override { return root.sizePolicy().allowsResizing(); }
    ResampleScratch& sharedResampler() override { return resampleScratch; }
    ThreadPool& sharedThreadPool() override { return root.threadPool(); }
    IProfiler* activeProfiler() override { return profiler.get(); }
    void setUserPointer(int index, void* pointer) override;
    void* userPointer(int index) const override;
    UIElement& rootElement() override { return root.rootElement(); }
    UIElement* elementById(const char* id) override;

    [[nodiscard]] UIElement* focusedElement() const { return focused; }
    [[nodiscard]] UIElement* draggedElement() const { return dragged; }
    [[nodiscard]] UIElement* hoveredElement() const { return hovered; }

    // Each of these tells the elements concerned. An element loses its role before it is told, so
    // that it is told only once even if the host answers by closing the editor.

    void setFocused(UIElement* element);
    void setHovered(UIElement* element);

    /// Ends any other drag, and makes `element` the hovered one too.
    void startDrag(UIElement& element);
    void endDrag();

    /// Whether a screenshot has been asked for since the previous call.
    [[nodiscard]] bool takeScreenshotRequest() { return screenshotRequested.exchange(false); }

    DirtyRectList pbrDirty; ///< To be drawn in the maps, lit, and then drawn in the raw layer.
    DirtyRectList rawDirty; ///< To be drawn in the raw layer only.
    GrowArray<UIElement*> sortScratch;
    Owned<IProfiler> profiler;

private:
    static constexpr int userPointerCount = 16;

    static bool isUserSlot(int index) { return index >= 0 && index < userPointerCount; }

    IEditorRoot& root;
    UIElement* focused = nullptr;
    UIElement* dragged = nullptr;
    UIElement* hovered = nullptr;
    ResampleScratch resampleScratch;
    std::array<void*, userPointerCount> userPointers{};
    std::atomic<bool> screenshotRequested = false;
};

} // namespace zandrel
