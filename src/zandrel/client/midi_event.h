#pragma once

#include <cstdint>

namespace zandrel {

/// The high four bits of a status byte.
enum class MidiKind : std::uint8_t {
    noteOff = 0x80,
    noteOn = 0x90,
    keyPressure = 0xA0,
    controlChange = 0xB0,
    programChange = 0xC0,
    channelPressure = 0xD0,
    pitchBend = 0xE0,
    system = 0xF0,
};

/// One MIDI message. The data bytes are as the host sent them, so they may exceed 127.
struct MidiEvent {
    /// Frames after the start of the current buffer or chunk; negative for an event that came late.
    std::int32_t frameOffset = 0;
    std::uint8_t status = 0;
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;

    constexpr MidiKind kind() const { return static_cast<MidiKind>(status & 0xF0); }
    constexpr int channel() const { return status & 0x0F; }

    bool operator==(const MidiEvent&) const = default;
};

} // namespace zandrel
