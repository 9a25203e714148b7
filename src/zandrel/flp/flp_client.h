/// The FL Studio adapter: the object that the host holds, wrapped around a client.
///
/// The host may call it from several threads at once. Renders and voice calls come on the audio
/// thread, editor requests on the user-interface thread, and everything else on any.
#pragma once

#include "zandrel/client/client.h"
#include "zandrel/flp/host_command.h"
#include "zandrel/flp/host_settings.h"
#include "zandrel/flp/renderer.h"
#include "zandrel/flp/types.h"
#include "zandrel/flp/voice_pool.h"

#include <array>

namespace zandrel::flp {

class FLPCLient final : public TFruityPlug {
public:
    FLPCLient(const Methods& table, TFruityPlugHost& host, std::intptr_t tag, Owned<Client> wrapped);
    ~FLPCLient();

    /// This host carries only stereo; a client without that layout cannot be used.
    bool hasUsableLayout() const;

    std::intptr_t dispatch(PlugRequest request, std::intptr_t index, std::intptr_t value);
    void exchangeState(IStream* stream, std::int32_t save);
    void writeName(NameSection section, std::int32_t index, std::int32_t value, char* text);
    std::intptr_t hostEvent(HostEvent event, std::intptr_t value);
    std::intptr_t accessParameter(std::int32_t index, std::intptr_t value, std::int32_t flags);

    void renderEffect(const float* input, float* output, std::int32_t frames) {
        renderer.renderEffect(input, output, frames);
    }
    void renderGenerator(float* output, const std::int32_t* frames) {
        renderer.renderGenerator(output, *frames);
    }
    void receiveMidi(const std::uint32_t* message) { renderer.queueMidi(*message); }

    std::intptr_t startVoice(const VoiceParameters* parameters, std::intptr_t /*setTag*/) {
        return voices.start(*parameters);
    }
    void stopVoice(std::intptr_t handle) { voices.stop(handle); }
    std::intptr_t Voice_ProcessEvent(std::intptr_t handle, std::int32_t eventId, std::intptr_t value,
                                     std::int32_t flags);

private:
    void showEditor(void* parentWindow);
    void writeEditorSizeRange(EditorSizeRange* range, EditorSizeStep* step);
    void announceCapabilities();
    void loadPreset(std::intptr_t index);
    bool isParameterStepped(std::intptr_t index) const;
    const Preset* findPreset(std::intptr_t index) const;

    /// Before the client, which it has to outlive.
    FLHostCommand hostCommand;
    const Owned<Client> client;

    std::array<char, 128> longName{};
    std::array<char, 32> shortName{};
    FlpInfoBlock info;

    HostSettings settings;
    Renderer renderer{*client, hostCommand, settings};
    VoicePool voices{*client};
    LazyLock editorLock;
};

} // namespace zandrel::flp
