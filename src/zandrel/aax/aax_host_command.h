/// How the client reaches an AAX host. What is asked while the host's side is missing is dropped.
/// User-interface thread.
#pragma once

#include "zandrel/aax/effect_parameters.h"
#include "zandrel/client/host_command.h"

namespace zandrel::aax {

class AAXHostCommand final : public IHostCommand {
public:
    /// The facilities may come and go, but their place must outlive the command.
    explicit AAXHostCommand(const std::optional<HostFacilities>& facilities) : host{facilities} {}

    void setViewContainer(const AAX_VViewContainer* container) { viewContainer = container; }

    void beginParameterGesture(int index) override;
    void reportParameterChange(int index, float normalized) override;
    void endParameterGesture(int index) override;
    bool proposeEditorSize(int width, int height) override;
    bool reportEditorResized() override { return false; }
    DawKind dawKind() const override { return DawKind::aaxHost; }
    WrapperFormat wrapperFormat() const override { return WrapperFormat::aax; }

private:
    const std::optional<HostFacilities>& host;
    const AAX_VViewContainer* viewContainer = nullptr;
};

} // namespace zandrel::aax
