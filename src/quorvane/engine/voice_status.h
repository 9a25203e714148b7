/// Counts the MIDI notes that are held, all channels together.
///
/// Allocates nothing. Audio thread only.
#pragma once

#include "zandrel/client/midi_event.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvane {

class VoiceStatus {
public:
    /// Forgets the held notes and restarts the clock.
    void reset();

    /// Takes in note-ons, note-offs, "all notes off" and "all sound off", and ignores the rest.
    void handle(const zandrel::MidiEvent& event);

    /// Moves the clock by which note-ons are ordered.
    void advance(std::uint32_t frames) { clock += frames; }

    int heldNotes() const { return heldCount; }

    /// The most recently started of the held notes; with none held, the last that was.
    int latestNote() const { return static_cast<int>(latest); }

private:
    static constexpr std::size_t noteCount = 128;

    void startNote(std::size_t note);
    void endNote(std::size_t note);
    void endAllNotes();

    int heldCount = 0;
    std::size_t latest = 0;
    std::uint32_t clock = 0;
    std::array<int, noteCount> noteCounts{};
    std::array<std::int32_t, noteCount> noteOnTimes{};
};

} // namespace quorvane
