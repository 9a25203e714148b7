/*
 * Keeps waiting events in a heap with the earliest in front, keyed by absolute frame on a clock
 * that `takeDue` advances and `clear` resets.
 */
#include "zandrel/client/midi_schedule.h"

#include <algorithm>
#include <tuple>

namespace zandrel {

MidiSchedule::MidiSchedule() {
    heap.reserve(usualMidiEventCount);
    dueEvents.reserve(usualMidiEventCount);
}

void MidiSchedule::push(MidiEvent event) {
    // After 512 elapsed frames, offset 10 is stored as frame 522. The serial settles ties, because
    // a heap does not keep the order of arrival.
    heap.append({.frame = elapsedFrames + event.frameOffset, .serial = nextSerial++, .event = event});
    std::push_heap(heap.begin(), heap.end(), isLater);
}

std::span<const MidiEvent> MidiSchedule::takeDue(int frames) {
    dueEvents.clear();
    // Late events pass this test too and leave with a negative offset.
    while (!heap.empty() && heap[0].frame < elapsedFrames + frames) {
        Entry due = popEarliest();
        due.event.frameOffset = static_cast<std::int32_t>(due.frame - elapsedFrames);
        dueEvents.append(due.event);
    }
    elapsedFrames += frames;
    return dueEvents;
}

void MidiSchedule::clear() {
    elapsedFrames = 0;
    nextSerial = 0;
    heap.clear();
}

bool MidiSchedule::isLater(const Entry& a, const Entry& b) {
    // The standard heap functions put the greatest element in front, so "later" has to rank as
    // less.
    return std::tie(a.frame, a.serial) > std::tie(b.frame, b.serial);
}

MidiSchedule::Entry MidiSchedule::popEarliest() {
    std::pop_heap(heap.begin(), heap.end(), isLater);
    const Entry earliest = heap.back();
    heap.removeLast();
    return earliest;
}

} // namespace zandrel
