/*
 * Answers the framework from the product's constants, its parameter table and the built-in bank of
 * programs.
 */
#include "quorvane/model/description.h"

#include "quorvane/model/factory_bank.h"
#include "quorvane/model/gate_parameters.h"
#include "quorvane/model/product.h"
#include "zandrel/client/fxb_bank.h"

namespace quorvane {

zandrel::PlugInIdentity QuorvaneDescription::declareIdentity() const {
    return productIdentity;
}

std::vector<zandrel::IoLayout> QuorvaneDescription::declareIoLayouts() const {
    return {{.inputCount = 1, .outputCount = 1}, {.inputCount = 2, .outputCount = 2}};
}

zandrel::ParameterList QuorvaneDescription::declareParameters() const {
    return makeGateParameters();
}

int QuorvaneDescription::chunkFrameLimit() const {
    return maxChunkFrames;
}

std::vector<zandrel::Preset>
QuorvaneDescription::declarePresets(const zandrel::ParameterList& parameters) const {
    // The built-in bank goes through the bank reader like a file, with the given parameters to
    // interpret its values.
    auto bank = zandrel::presetsFromFxbBank(factoryBank(), productIdentity.productCode, parameters);
    // The bank is compiled in, so a failure here means that the writer and the reader disagree,
    // not that a user supplied bad data.
    if (bank.failed)
        zandrel::fatal("the factory bank does not read");
    return std::move(bank.presets);
}

} // namespace quorvane
