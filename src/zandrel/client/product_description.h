#pragma once

#include "zandrel/client/identity.h"
#include "zandrel/client/parameter.h"
#include "zandrel/client/preset_bank.h"

#include <vector>

namespace zandrel {

/// The five questions that a `Client` asks about its product while it is constructed, in this order.
class IProductDescription {
public:
    virtual ~IProductDescription() = default;

    virtual PlugInIdentity declareIdentity() const = 0;
    virtual std::vector<IoLayout> declareIoLayouts() const = 0;
    virtual ParameterList declareParameters() const = 0;
    /// The most frames that one `renderChunk` may be given; 0 for no limit.
    virtual int chunkFrameLimit() const = 0;
    virtual std::vector<Preset> declarePresets(const ParameterList& parameters) const = 0;
};

} // namespace zandrel
