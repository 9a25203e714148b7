/// Owns a plug-in's editor and lends it to the audio thread, which never waits for it.
#pragma once

#include "zandrel/client/graphics.h"
#include "zandrel/core/memory.h"

#include <atomic>

namespace zandrel {

class EditorSlot {
public:
    /// Takes the editor away for good, so it is never destroyed under a borrower.
    ~EditorSlot() {
        while (editor != nullptr && !tryTake()) {
        }
    }

    /// For the user-interface thread; null until the slot is filled.
    IGraphics* get() const { return editor.get(); }

    /// At most once.
    void fill(Owned<IGraphics> made) {
        editor = std::move(made);
        editorReady = editor != nullptr;
    }

    /// Any thread. Calls `use(IGraphics&)` if there is an editor and nobody else has borrowed it.
    template <typename Use>
    void lend(const Use& use) {
        if (!tryTake())
            return;
        use(*editor);
        editorReady = true;
    }

private:
    bool tryTake() {
        bool ready = true;
        return editorReady.compare_exchange_strong(ready, false);
    }

    Owned<IGraphics> editor;
    std::atomic<bool> editorReady = false;
};

} // namespace zandrel
