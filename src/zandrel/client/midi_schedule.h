/// MIDI events waiting for their frame. They leave in order of time, then of arrival.
///
/// Audio thread only. It allocates only when more events wait than ever before, and starts with
/// room for more than anyone plays at once.
#pragma once

#include "zandrel/client/midi_event.h"
#include "zandrel/core/grow_array.h"

#include <span>

namespace zandrel {

/// How many events a MIDI list has room for from the start.
constexpr std::size_t usualMidiEventCount = 256;

class MidiSchedule {
public:
    MidiSchedule();

    /// The event's offset counts from the next frame that `takeDue` will cover.
    void push(MidiEvent event);

    /// Moves on by `frames` and returns the events that fell due, with offsets counted from the
    /// first of those frames. The view is valid until the next call.
    std::span<const MidiEvent> takeDue(int frames);

    /// Drops what is waiting.
    void clear();

private:
    struct Entry {
        std::int64_t frame;
        std::int64_t serial;
        MidiEvent event;
    };

    static bool isLater(const Entry& a, const Entry& b);
    Entry popEarliest();

    // 64 bits never run out: 32 would after twelve hours at 48 kHz.
    std::int64_t elapsedFrames = 0;
    std::int64_t nextSerial = 0;
    GrowArray<Entry> heap;
    GrowArray<MidiEvent> dueEvents;
};

} // namespace zandrel
