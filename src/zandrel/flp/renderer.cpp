/*
 * Renders the client for both kinds of plug-in through one path. Each call adopts changed
 * settings, hands over queued MIDI and applies a song jump, then renders in blocks no longer than
 * the prepared size, and finally sends the client's MIDI to the host. Interleaved audio is split
 * into one buffer per side for the client and joined again afterwards. Other threads reach this
 * state through the queue's lock and the atomic settings.
 */
#include "zandrel/flp/renderer.h"

#include "zandrel/core/numeric.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zandrel::flp {
namespace {

constexpr std::size_t channelCount = 2;

/// Leaves the position room to advance without overflow, however far away the host says it is.
constexpr std::int64_t farthestSamplePosition = INT64_MAX / 2;

// A null input belongs to a generator, whose bypass is silence. The copy is a memmove because
// input and output may be the same buffer.
void bypass(const float* input, float* output, int frames) {
    if (input == nullptr)
        std::fill_n(output, frames * channelCount, 0.0f);
    else if (frames > 0)
        std::memmove(output, input, frames * channelCount * sizeof(float));
}

void deinterleave(const float* input, float* left, float* right, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
        left[frame] = input[frame * channelCount];
        right[frame] = input[frame * channelCount + 1];
    }
}

void interleave(const float* left, const float* right, float* output, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
        output[frame * channelCount] = left[frame];
        output[frame * channelCount + 1] = right[frame];
    }
}

} // namespace

Renderer::Renderer(Client& rendered, FLHostCommand& command, HostSettings& hostSettings)
    : client{rendered}, hostCommand{command}, settings{hostSettings} {
    // Room made here lets `queueMidi` append a usual number of events without allocating while it
    // holds the lock.
    pendingMidiIn.reserve(usualMidiEventCount);
}

// A negative count becomes 0, which still runs the steps around the audio, such as MIDI delivery.
void Renderer::renderEffect(const float* input, float* output, int frames) {
    render(effectLayout, input, output, std::max(frames, 0));
}

void Renderer::renderGenerator(float* output, int frames) {
    render(generatorLayout, nullptr, output, std::max(frames, 0));
}

void Renderer::queueMidi(std::uint32_t message) {
    if (!client.identity().takesMidiInput)
        return;
    const std::lock_guard guard{midiInLock};
    // The status sits in the lowest byte: 0x00643C90 gives status 0x90, data 0x3C and 0x64. The
    // top byte is ignored.
    pendingMidiIn.append({.frameOffset = 0,
                          .status = static_cast<std::uint8_t>(message),
                          .data1 = static_cast<std::uint8_t>(message >> 8),
                          .data2 = static_cast<std::uint8_t>(message >> 16)});
}

void Renderer::render(IoLayout layout, const float* input, float* output, int frames) {
    // Preparation comes first, so that the client has its sample rate and block size before any
    // MIDI or audio reaches it.
    prepareIfChanged(layout);
    deliverQueuedMidi();
    followSongPosition();
    MidiOutput* midi = client.midiOutput();
    if (midi != nullptr)
        midi->beginHostBuffer();

    // Only the audio is bypassed. MIDI still flows both ways and the position still advances, so
    // playback resumes in the right place.
    if (settings.bypassed) {
        bypass(input, output, frames);
    } else {
        // Read once, so that all blocks of this render see the same tempo and play state.
        const double tempoBpm = settings.tempoBpm;
        const bool isPlaying = settings.isPlaying;
        for (int done = 0; done < frames;) {
            // With 512 prepared and 1200 frames asked for, the blocks are 512, 512 and 176. The
            // prepared size is at least 1 by now, or this loop would not end.
            const int block = std::min(preparedBlockSize, frames - done);
            // Counts floats, not frames: frame 512 starts at float 1024.
            const std::size_t offset = done * channelCount;
            renderBlock(input == nullptr ? nullptr : input + offset, output + offset, block,
                        {tempoBpm, samplePosition + done, isPlaying});
            done += block;
        }
    }

    if (midi != nullptr)
        forwardMidiOutput(*midi);
    samplePosition += frames;
}

void Renderer::prepareIfChanged(IoLayout layout) {
    // Local copies keep the values that are compared, prepared and remembered the same, even if
    // another thread writes meanwhile. The prepared sizes start at 0, which the settings never
    // accept, so the first render always prepares.
    const int blockSize = settings.blockSize;
    const int sampleRate = settings.sampleRate;
    if (blockSize == preparedBlockSize && sampleRate == preparedSampleRate)
        return;
    client.prepareFromHost(sampleRate, blockSize, layout.inputCount, layout.outputCount);
    preparedBlockSize = blockSize;
    preparedSampleRate = sampleRate;
    for (Stereo* buffers : {&inputBuffers, &outputBuffers}) {
        buffers->left.resize(blockSize);
        buffers->right.resize(blockSize);
    }
    // Latency is asked for at the new sample rate, so it is announced again after each
    // preparation.
    hostCommand.announceLatency(client.latencyFrames(sampleRate));
}

void Renderer::deliverQueuedMidi() {
    // Held until the queue is cleared, so no message can slip in between delivery and clearing and
    // be lost.
    const std::lock_guard guard{midiInLock};
    for (const MidiEvent event : pendingMidiIn)
        client.receiveHostMidi(event);
    pendingMidiIn.clear();
}

void Renderer::followSongPosition() {
    // Tests and clears the flag in one step. `jumpTo` stores the position before raising the flag,
    // so a raised flag means that its position is already there.
    if (!settings.songPositionPending.exchange(false))
        return;
    // At 32 samples per tick, tick 96 becomes sample 3072. The product saturates rather than
    // overflowing in the conversion.
    const auto position = saturatingCast<std::int64_t>(settings.samplesPerTick * settings.songPosition);
    samplePosition = std::clamp(position, -farthestSamplePosition, farthestSamplePosition);
}

// `frames` must not exceed the prepared block size, which is the length of the four side buffers.
void Renderer::renderBlock(const float* input, float* output, int frames, TransportState transport) {
    std::array<const float*, channelCount> inputs{inputBuffers.left.data(), inputBuffers.right.data()};
    std::array<float*, channelCount> outputs{outputBuffers.left.data(), outputBuffers.right.data()};

    if (input != nullptr) {
        deinterleave(input, inputBuffers.left.data(), inputBuffers.right.data(), frames);
        // An effect's output starts as a copy of its input.
        for (std::size_t channel = 0; channel < channelCount; ++channel)
            std::copy_n(inputs[channel], frames, outputs[channel]);
    }
    // A generator passes an empty span of inputs, and its output buffers still hold the previous
    // block.
    client.renderHostBuffer(std::span{inputs}.first(input == nullptr ? 0 : channelCount), outputs, frames,
                            transport, /*wholeBuffer=*/false);
    interleave(outputBuffers.left.data(), outputBuffers.right.data(), output, frames);
}

void Renderer::forwardMidiOutput(const MidiOutput& midi) {
    for (const MidiEvent event : midi.dueEvents()) {
        // Only channel messages go out; system messages and anything below note-off are skipped.
        const MidiKind kind = event.kind();
        if (kind < MidiKind::noteOff || kind == MidiKind::system)
            continue;
        // Program change and channel pressure carry a single data byte, so the third byte of their
        // message is sent as 0.
        const bool hasOneDataByte = kind == MidiKind::programChange || kind == MidiKind::channelPressure;
        hostCommand.sendMidiToHost(event.status | event.data1 << 8 |
                                   (hasOneDataByte ? 0 : event.data2 << 16));
    }
}

} // namespace zandrel::flp
