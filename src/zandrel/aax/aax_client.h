/// The object through which an AAX host reaches a client's parameters and state. An entry point
/// would make it and supply the render path; this build has neither.
///
/// Parameter and chunk requests may come on any thread, and only names and chunks allocate.
/// Whatever the host passes is answered with a result code, and NaN changes nothing.
#pragma once

#include "zandrel/aax/aax_host_command.h"
#include "zandrel/aax/master_bypass.h"
#include "zandrel/client/client.h"
#include "zandrel/client/parameter_scopes.h"

namespace zandrel::aax {

/// Counts value changes, from which the host learns that the state needs saving.
class AAXParameterListener final : public IParameterListener {
public:
    void valueChanged(Parameter&) override { ++changes; }

    /// Never negative: it wraps to 0.
    std::int32_t changeCount() const { return static_cast<std::int32_t>(changes & INT32_MAX); }

private:
    std::atomic<std::uint32_t> changes = 0;
};

class AAXClient final : public AAX_CEffectParameters {
public:
    explicit AAXClient(Owned<Client> driven);

    /// For the render path.
    bool isInitialised() const { return initialised; }
    bool isBypassed() const { return masterBypass.isOn(); }
    bool wasNotified() const { return notified; }

    Result countParameters(std::int32_t* count) override;
    Result masterBypassId(HostText* id) override;
    Result isAutomatable(const char* id, std::int32_t* automatable) override;
    Result countSteps(const char* id, std::int32_t* steps) override;
    Result name(const char* id, HostText* text) override;
    Result nameOfLength(const char* id, std::int32_t length, HostText* text) override;
    Result defaultValue(const char* id, double* value) override;
    Result parameterType(const char* id, ParameterType* type) override;
    Result indexFromId(const char* id, std::int32_t* index) override;
    Result idFromIndex(std::int32_t index, HostText* id) override;
    Result valueFromText(const char* id, HostText* text, double* value) override;
    Result textFromValue(const char* id, double value, HostText* text) override;
    Result currentText(const char* id, std::int32_t room, HostText* text) override;
    Result currentValue(const char* id, double* value) override;
    Result setValue(const char* id, double value) override;
    Result setValueRelative(const char* id, double change) override;
    Result countChanges(std::int32_t* count) override { return answer(count, listener.changeCount()); }

    Result countChunks(std::int32_t* count) override { return answer(count, 1); }
    Result chunkIdFromIndex(std::int32_t index, std::uint32_t* chunkId) override;
    Result chunkSize(std::uint32_t chunkId, std::uint32_t* bytes) override;
    Result getChunk(std::uint32_t chunkId, ChunkRecord* record) override;
    Result setChunk(std::uint32_t chunkId, const ChunkRecord* record) override;
    Result compareChunk(const ChunkRecord* record, std::int32_t* isEqual) override;

    Result notify(std::int32_t type, void** out) override;
    Client& client() override { return *ownClient; }
    void setViewContainer(const AAX_VViewContainer* container) override {
        hostCommand.setViewContainer(container);
    }

private:
    void initialiseEffect(const HostFacilities& host) override;
    void shutDownEffect(const HostFacilities& host) override;

    /// Answers what `use(Parameter&)` answers, provided that the identifier names one.
    Result withParameter(const char* id, const auto& use);
    Parameter* findClientParameter(const char* id) const;

    /// Ahead of the client, whose editor may end a gesture as it is destroyed.
    AAXHostCommand hostCommand{facilities()};
    const Owned<Client> ownClient;
    AAXParameterListener listener;
    std::vector<ParameterSubscription> subscriptions;
    MasterBypass masterBypass;
    std::atomic<bool> initialised = false;
    std::atomic<bool> notified = false;
};

} // namespace zandrel::aax
