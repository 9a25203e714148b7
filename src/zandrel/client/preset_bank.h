/// Presets, and the state chunk in which a host saves the plug-in. Any thread: values are read and
/// applied one parameter at a time.
#pragma once

#include "zandrel/client/identity.h"
#include "zandrel/client/parameter.h"
#include "zandrel/core/binary.h"

#include <atomic>
#include <string>
#include <vector>

namespace zandrel {

struct Preset {
    std::string name;
    /// In parameter order.
    std::vector<float> normalizedValues;
};

/// A preset named "Default" that holds every parameter's default.
Preset presetFromDefaults(const ParameterList& parameters);

class PresetBank {
public:
    /// The parameters must outlive the bank.
    PresetBank(std::vector<Preset> contents, const ParameterList& controlled, const PlugInIdentity& identity);

    std::span<const Preset> presets() const { return presetList; }

    /// The preset that the last restored state named. Applying a preset does not change it.
    int currentIndex() const { return current; }

    /// Hands each parameter the preset's value, or its default where the preset has none.
    void apply(const Preset& preset);

    /// Appends a chunk to `bytes`.
    void writeStateChunk(Bytes& bytes) const;

    /// False for a bad header, which changes nothing, and for a chunk that ends among its values,
    /// which keeps those before the end.
    bool readStateChunk(ByteView bytes);

private:
    const std::vector<Preset> presetList;
    const ParameterList& parameters;
    const std::uint32_t plugInVersion;
    std::atomic<int> current = 0;
};

} // namespace zandrel
