/*
 * Plays the host's voices as MIDI notes on the client. A stack of free indices hands out voice
 * slots; `start` takes one and sends a note-on, and `stop` sends the note-off and gives it back.
 */
#include "zandrel/flp/voice_pool.h"

#include "zandrel/core/numeric.h"

#include <algorithm>
#include <cmath>

namespace zandrel::flp {
namespace {

constexpr float pitchPerNote = 100;
constexpr int largestDataByte = 127;

std::uint8_t velocityOf(float level) {
    // Level 0.5 gives 64, and 1.0 gives 128, cut to 127. The floor is 1 because a MIDI note-on
    // with velocity 0 means note-off.
    return std::clamp(saturatingCast<int>(level * (largestDataByte + 1)), 1, largestDataByte);
}

MidiEvent noteEvent(MidiKind kind, std::uint8_t note, std::uint8_t velocity) {
    return {.frameOffset = 0, .status = static_cast<std::uint8_t>(kind), .data1 = note, .data2 = velocity};
}

} // namespace

VoicePool::VoicePool(Client& played) : client{played} {
    if (!client.identity().isInstrument)
        return;
    for (int index = 0; index < voiceCount; ++index)
        freeVoices.append(index);
}

std::intptr_t VoicePool::start(const VoiceParameters& parameters) {
    // Pitch 6049 rounds to note 60. The range is checked as a float, before the narrowing cast,
    // and a NaN fails it.
    const float note = std::round(parameters.pitch / pitchPerNote);
    const bool isMidiNote = note >= 0 && note <= largestDataByte;
    if (!isMidiNote || freeVoices.empty())
        return 0;
    // The last index freed is reused first. The very first voice gets index 99 and handle 100.
    const int index = freeVoices.back();
    freeVoices.removeLast();
    voices[index] = {.active = true, .note = static_cast<std::uint8_t>(note)};
    client.receiveHostMidi(noteEvent(MidiKind::noteOn, voices[index].note, velocityOf(parameters.level)));
    return index + 1;
}

void VoicePool::stop(std::intptr_t handle) {
    if (handle < 1 || handle > voiceCount)
        return;
    const int index = static_cast<int>(handle - 1);
    // Clears the flag as it tests it, so stopping a handle twice neither sends a second note-off
    // nor frees the index twice.
    if (!std::exchange(voices[index].active, false))
        return;
    client.receiveHostMidi(noteEvent(MidiKind::noteOff, voices[index].note, 0));
    freeVoices.append(index);
}

} // namespace zandrel::flp
