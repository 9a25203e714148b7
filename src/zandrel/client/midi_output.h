/// The MIDI that a plug-in sends, on its way to the adapter. Audio thread, except for `post`.
#pragma once

#include "zandrel/client/midi_schedule.h"
#include "zandrel/core/lazy_lock.h"

namespace zandrel {

class MidiOutput {
public:
    /// The offset counts from the start of the chunk being rendered.
    void schedule(MidiEvent event) { waiting.push(event); }

    /// Any thread. The offsets count from the start of the next host buffer.
    void post(std::span<const MidiEvent> events);

    /// Forgets the last host buffer's events and schedules what has been posted since.
    void beginHostBuffer();

    /// Collects what fell due in a chunk that began `startFrame` frames into the host buffer.
    void finishChunk(int startFrame, int frames);

    /// The events of the current host buffer, with offsets counted from its start.
    std::span<const MidiEvent> dueEvents() const { return due; }

    /// Drops what is scheduled.
    void clear() { waiting.clear(); }

private:
    MidiSchedule waiting;
    GrowArray<MidiEvent> due;
    LazyLock postLock;
    GrowArray<MidiEvent> posted;
};

} // namespace zandrel
