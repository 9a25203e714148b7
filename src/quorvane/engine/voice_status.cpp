/*
 * Tracks held notes as a count per note number, a total and the clock time of each note's last
 * start. `handle` sorts events into starts and ends, and `advance` must move the clock between
 * them for their order to show.
 */
#include "quorvane/engine/voice_status.h"

#include <limits>

namespace quorvane {
namespace {

using zandrel::MidiKind;

constexpr std::uint8_t allSoundOff = 120;
constexpr std::uint8_t allNotesOff = 123;

} // namespace

void VoiceStatus::reset() {
    endAllNotes();
    clock = 0;
}

void VoiceStatus::handle(const zandrel::MidiEvent& event) {
    // Also keeps the note number within the arrays.
    if (event.data1 >= noteCount)
        return;

    const MidiKind kind = event.kind();
    // In MIDI, a note-on with velocity 0 means a note-off.
    if (kind == MidiKind::noteOn && event.data2 != 0)
        startNote(event.data1);
    else if (kind == MidiKind::noteOn || kind == MidiKind::noteOff)
        endNote(event.data1);
    else if (kind == MidiKind::controlChange && (event.data1 == allNotesOff || event.data1 == allSoundOff))
        endAllNotes();
}

void VoiceStatus::startNote(std::size_t note) {
    ++noteCounts[note];
    ++heldCount;
    noteOnTimes[note] = static_cast<std::int32_t>(clock);
    latest = note;
}

// A note started twice, perhaps on two channels, needs two ends. An end without a start is
// ignored, so no count goes negative. Among held notes with equal times, the lowest number becomes
// the latest.
void VoiceStatus::endNote(std::size_t note) {
    if (noteCounts[note] == 0)
        return;
    --noteCounts[note];
    --heldCount;

    std::int32_t latestTime = std::numeric_limits<std::int32_t>::min();
    for (std::size_t held = 0; held < noteCount; ++held) {
        if (noteCounts[held] != 0 && noteOnTimes[held] > latestTime) {
            latestTime = noteOnTimes[held];
            latest = held;
        }
    }
}

void VoiceStatus::endAllNotes() {
    noteCounts = {};
    heldCount = 0;
}

} // namespace quorvane
