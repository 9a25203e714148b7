/*
 * Shows the client's editor inside the view that the host supplies, and takes it down again.
 * Setting a container closes whatever is open, then tries to open, and closes once more on
 * failure, so that a half-finished opening leaves nothing behind. The container and the adapter
 * reference are filled in that order while opening and emptied together on closing. In between,
 * the adapter holds a plain pointer to the container.
 */
#include "zandrel/aax/aax_effect_gui.h"

#include "zandrel/client/client.h"

namespace zandrel::aax {
namespace {

constexpr int platformBackend = 0;

} // namespace

Result AAXEffectGUI::setViewContainer(HostObject* container) {
    closeView();
    const Result result = container != nullptr ? openView(container) : Result::ok;
    if (result != Result::ok)
        closeView();
    return result;
}

Result AAXEffectGUI::openView(HostObject* container) {
    // Without a parent the editor would open as a window of its own.
    void* const parent = viewContainer.emplace(container).nativeView();
    if (parent == nullptr)
        return Result::missingArgument;
    adapterReference = HostReference{effectParameters(), ids::adapter};
    if (!adapterReference)
        return Result::missingArgument;

    adapter().setViewContainer(&*viewContainer);
    Client& client = adapter().client();
    IGraphics* const editor = client.ensureEditor();
    if (editor == nullptr)
        return Result::unavailable;
    editor->openEditor(parent, nullptr, client, platformBackend);
    return Result::ok;
}

void AAXEffectGUI::closeView() {
    // An opening that failed early has a container but no adapter, and then there is nothing to
    // undo on the adapter's side.
    if (adapterReference) {
        if (IGraphics* const editor = adapter().client().editor())
            editor->closeEditor();
        // Must come before the reset below, which destroys the container that the adapter points
        // to.
        adapter().setViewContainer(nullptr);
    }
    adapterReference = {};
    viewContainer.reset();
}

Result AAXEffectGUI::viewSize(HostSize* size) {
    if (size == nullptr)
        return Result::missingArgument;
    if (adapterReference) {
        adapter().client().borrowEditor([&](const IGraphics& editor) {
            const auto [width, height] = editor.editorSize();
            *size = {.height = static_cast<float>(height), .width = static_cast<float>(width)};
        });
    }
    return Result::ok;
}

} // namespace zandrel::aax
