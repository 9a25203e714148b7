/// Turns the voices with which the host plays an instrument into MIDI notes. Audio thread.
#pragma once

#include "zandrel/client/client.h"
#include "zandrel/flp/types.h"

#include <array>

namespace zandrel::flp {

class VoicePool {
public:
    /// An effect gets no voices.
    explicit VoicePool(Client& played);

    /// The voice's handle, or 0 when the pitch is no MIDI note or every voice is sounding.
    std::intptr_t start(const VoiceParameters& parameters);

    /// Ignores a handle that is not that of a sounding voice.
    void stop(std::intptr_t handle);

private:
    static constexpr int voiceCount = 100;

    struct FlpVoice {
        bool active = false;
        std::uint8_t note = 0;
    };

    Client& client;
    std::array<FlpVoice, voiceCount> voices{};
    /// A stack of indices into `voices`.
    GrowArray<int> freeVoices;
};

} // namespace zandrel::flp
