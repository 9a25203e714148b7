#pragma once

#include "zandrel/client/product_description.h"

namespace quorvane {

/// What the framework needs to know about Quorvane before it can make a client.
class QuorvaneDescription final : public zandrel::IProductDescription {
public:
    zandrel::PlugInIdentity declareIdentity() const override;
    std::vector<zandrel::IoLayout> declareIoLayouts() const override;
    zandrel::ParameterList declareParameters() const override;
    int chunkFrameLimit() const override;
    std::vector<zandrel::Preset> declarePresets(const zandrel::ParameterList& parameters) const override;
};

} // namespace quorvane
