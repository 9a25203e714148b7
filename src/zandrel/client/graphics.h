#pragma once

#include "zandrel/client/host_command.h"

namespace zandrel {

/// In pixels.
struct EditorSize {
    int width = 0;
    int height = 0;

    bool operator==(const EditorSize&) const = default;
};

/// The editor as a host adapter sees it. Every call comes on the host's user-interface thread.
class IGraphics {
public:
    virtual ~IGraphics() = default;

    /// Opens a window inside `parentWindow` and returns its native handle. Backend 0 is the platform's own.
    virtual void* openEditor(void* parentWindow, void* hostControlData, IClient& client,
                             int windowBackend) = 0;
    /// Destroys the window and forgets the client; the editor itself lives on.
    virtual void closeEditor() = 0;

    virtual EditorSize editorSize() const = 0;
    virtual bool allowsResizing() const = 0;
    /// The largest allowed size within `limit`.
    virtual EditorSize fitAllowedSizeWithin(EditorSize limit) const = 0;
    /// The allowed size nearest to `wanted`.
    virtual EditorSize snapToAllowedSize(EditorSize wanted) const = 0;
    virtual bool applyWindowSize(EditorSize size) = 0;
};

} // namespace zandrel
