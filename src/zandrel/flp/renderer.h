/// Carries the host's interleaved stereo buffers and its MIDI to the client and back.
///
/// Audio thread, except for `queueMidi`. A render allocates only after the block size or sample rate
/// has changed.
#pragma once

#include "zandrel/client/client.h"
#include "zandrel/flp/host_command.h"
#include "zandrel/flp/host_settings.h"

namespace zandrel::flp {

constexpr IoLayout effectLayout{.inputCount = 2, .outputCount = 2};
constexpr IoLayout generatorLayout{.inputCount = 0, .outputCount = 2};

class Renderer {
public:
    Renderer(Client& rendered, FLHostCommand& command, HostSettings& hostSettings);

    /// The buffers may be the same, and longer than the announced block size.
    void renderEffect(const float* input, float* output, int frames);
    void renderGenerator(float* output, int frames);

    /// Any thread. The client gets the message at the start of the next render.
    void queueMidi(std::uint32_t message);

private:
    /// One buffer for each side.
    struct Stereo {
        GrowArray<float> left, right;
    };

    /// `input` is null for a generator.
    void render(IoLayout layout, const float* input, float* output, int frames);
    void prepareIfChanged(IoLayout layout);
    void deliverQueuedMidi();
    void followSongPosition();
    void renderBlock(const float* input, float* output, int frames, TransportState transport);
    void forwardMidiOutput(const MidiOutput& midi);

    Client& client;
    FLHostCommand& hostCommand;
    HostSettings& settings;

    int preparedBlockSize = 0;
    int preparedSampleRate = 0;
    std::int64_t samplePosition = 0;
    Stereo inputBuffers;
    Stereo outputBuffers;

    LazyLock midiInLock;
    GrowArray<MidiEvent> pendingMidiIn;
};

} // namespace zandrel::flp
