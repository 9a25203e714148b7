/// The object that an AAX host asks to show the client's editor. While it shows it, it keeps the
/// adapter alive. User-interface thread.
#pragma once

#include "zandrel/aax/effect_gui.h"

namespace zandrel::aax {

class AAXEffectGUI final : public AAX_CEffectGUI {
public:
    ~AAXEffectGUI() override { closeView(); }

    /// Closes the present view first. When it fails there is no view.
    Result setViewContainer(HostObject* container) override;

    /// Leaves `size` alone when there is no view, and while the audio thread has borrowed the editor.
    Result viewSize(HostSize* size) override;

private:
    Result openView(HostObject* container);
    void closeView();
    IACFAAXClient& adapter() const { return *reinterpret_cast<IACFAAXClient*>(adapterReference.get()); }

    std::optional<AAX_VViewContainer> viewContainer;
    HostReference adapterReference;
};

} // namespace zandrel::aax
