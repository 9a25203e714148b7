/*
 * Merges events posted by other threads with those scheduled while rendering: `beginHostBuffer`
 * queues the posted ones, then `finishChunk` collects what falls due in each chunk.
 */
#include "zandrel/client/midi_output.h"

namespace zandrel {

void MidiOutput::post(std::span<const MidiEvent> events) {
    const std::lock_guard guard{postLock};
    posted.appendAll(events);
}

void MidiOutput::beginHostBuffer() {
    due.clear();
    const std::lock_guard guard{postLock};
    for (const MidiEvent event : posted)
        waiting.push(event);
    posted.clear();
}

void MidiOutput::finishChunk(int startFrame, int frames) {
    for (MidiEvent event : waiting.takeDue(frames)) {
        // Offset 10 in a chunk that began at 512 becomes 522.
        event.frameOffset += startFrame;
        due.append(event);
    }
}

} // namespace zandrel
