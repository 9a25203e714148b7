#pragma once

#include "host/audio.h"
#include "zandrel/flp/types.h"

#include <functional>
#include <span>

namespace host {

namespace flp = zandrel::flp;

/// One instance of a plug-in, and the host object that it talks to.
class HostedPlugin : private flp::TFruityPlugHost {
public:
    explicit HostedPlugin(flp::EntryPoint create);
    ~HostedPlugin();
    HostedPlugin(const HostedPlugin&) = delete;
    HostedPlugin& operator=(const HostedPlugin&) = delete;

    int parameterCount() const { return plug->infoBlock->parameterCount; }
    int presetCount() const { return announcedPresets; }
    std::string name(flp::NameSection section, int index) const;
    void loadPreset(int index) { dispatch(flp::PlugRequest::loadPreset, index); }

    /// Values are plain: whole numbers for a stepped parameter.
    bool isStepped(int index) const { return dispatch(flp::PlugRequest::isParameterStepped, index) != 0; }
    double minimum(int index) const;
    double maximum(int index) const;
    double value(int index) const { return access(index, 0, flp::Access::get); }
    void setValue(int index, double plain);

    /// Starts the song from its beginning, and returns the plug-in's latency in frames.
    int startPlaying(int sampleRate, int blockFrames, float bpm);
    void sendMidi(std::uint32_t message) { plug->methods->receiveMidi(plug, &message); }
    void render(std::span<Frame> frames);

    /// Returns the editor's window, or null.
    void* openEditor(void* parentWindow);
    void closeEditor() { dispatch(flp::PlugRequest::showEditor); }
    std::function<void()> onEditorResized;

private:
    static std::intptr_t answer(TFruityPlugHost* self, std::intptr_t tag, flp::HostRequest request,
                                std::int32_t index, std::intptr_t value);
    std::intptr_t dispatch(flp::PlugRequest request, std::intptr_t index = 0, std::intptr_t value = 0) const;
    double access(int index, std::int32_t value, std::int32_t flags) const;

    static const Methods table;
    int announcedPresets = 0;
    int announcedLatency = 0;
    flp::TFruityPlug* plug;
};

} // namespace host
