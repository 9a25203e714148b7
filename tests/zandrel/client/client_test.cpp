/*
 * Tests how a client stands between the host and its own rendering: the questions asked on
 * construction, the cutting of host buffers into chunks, the choice of block length, outgoing MIDI
 * and the lending of the editor. ProbeClient records what reaches it, so the tests compare lists
 * of calls. The MIDI schedule is also tested alone: it holds events by time and moves its clock on
 * with each takeDue.
 */
#include "support/probe_client.h"

#include <gtest/gtest.h>
#include <numeric>
#include <thread>

namespace zandrel {
namespace {

using support::ProbeClient;
using support::ProbeDescription;
using Chunks = std::vector<ProbeClient::Chunk>;
using Events = std::vector<MidiEvent>;

// Copies the events into a vector, since std::span has no comparison operator.
Events listOf(std::span<const MidiEvent> events) {
    return {events.begin(), events.end()};
}

TEST(Client, AsksItsFiveQuestionsInOrder) {
    const ProbeDescription description;
    const ProbeClient client{description};
    // The constructor alone does the asking, so the record is complete before any other call.
    EXPECT_EQ(description.questions, "identity layouts parameters limit presets");
    EXPECT_EQ(client.maxInputs(), 2);
    EXPECT_EQ(client.maxOutputs(), 2);
}

TEST(Client, CutsAHostBufferIntoChunksUnlessToldNotTo) {
    std::vector<float> in(300), out(300);
    std::iota(in.begin(), in.end(), 0.0f);
    for (const bool whole : {false, true}) {
        ProbeClient client;
        // Made anew in each round, because cutting moves these pointers and the transport past the
        // 300 frames. Rendered whole, they stay where they were.
        const float* inputs[]{in.data()};
        float* outputs[]{out.data()};
        TransportState transport{.samplePosition = 1000};
        client.renderHostBuffer(inputs, outputs, 300, transport, whole);

        EXPECT_EQ(client.chunks,
                  (whole ? Chunks{{300, 1000}} : Chunks{{128, 1000}, {128, 1128}, {44, 1256}}));
        // The probe gives out half its input, and the last sample is 299.
        EXPECT_EQ(out[299], 149.5f);
        const int advance = whole ? 0 : 300;
        EXPECT_EQ(inputs[0], in.data() + advance);
        EXPECT_EQ(outputs[0], out.data() + advance);
        EXPECT_EQ(transport.samplePosition, 1000 + advance);
    }
}

// A host that ignores parameter reports and agrees to any editor size; only the format varies.
struct Command : IHostCommand {
    WrapperFormat format = WrapperFormat::flp;

    void beginParameterGesture(int) override {}
    void reportParameterChange(int, float) override {}
    void endParameterGesture(int) override {}
    bool proposeEditorSize(int, int) override { return true; }
    bool reportEditorResized() override { return true; }
    DawKind dawKind() const override { return DawKind::flStudio; }
    WrapperFormat wrapperFormat() const override { return format; }
};

TEST(Client, PreparesForTheShortestOfBlockLimitAndFormat) {
    // A limit of 0 means none, and the host-sized format caps blocks at 512. The smallest of these
    // and the host's 1024 wins, so a limit of 1000 still gives 512.
    const struct {
        int limit;
        WrapperFormat format;
        int frames;
    } cases[] = {{0, WrapperFormat::flp, 1024},        {128, WrapperFormat::flp, 128},
                 {0, WrapperFormat::hostSized, 512},   {1000, WrapperFormat::hostSized, 512},
                 {128, WrapperFormat::hostSized, 128}, {2000, WrapperFormat::flp, 1024}};
    for (const auto [limit, format, frames] : cases) {
        ProbeDescription description;
        description.frameLimit = limit;
        Command command;
        command.format = format;
        ProbeClient client{description};
        EXPECT_FALSE(client.proposeEditorSize(1, 1));
        // Attached before preparing, because the format comes from the command. Until then a
        // proposed editor size is refused.
        client.attachHostCommand(command);
        EXPECT_TRUE(client.proposeEditorSize(1, 1));
        client.prepareFromHost(48000, 1024, 2, 2);
        EXPECT_EQ(client.preparations.at(0), (std::vector{48000, frames, 2, 2}));
    }
}

TEST(Client, OutgoingMidiIsTimedFromTheStartOfTheHostBuffer) {
    ProbeDescription description;
    description.identity.givesMidiOutput = true;
    ProbeClient client{description};
    // Rendering goes in chunks of 128, but 150 stays 150 and does not become 22 within the second
    // chunk. The event at 310 lies beyond the first 300 frames and comes out at 10 in the next
    // buffer.
    client.scheduleOutgoingMidi({150, 0x90, 60, 1});
    client.postOutgoingMidi(Events{{310, 0x80, 60, 0}});
    for (const Events& expected : {Events{{150, 0x90, 60, 1}}, Events{{10, 0x80, 60, 0}}}) {
        TransportState transport;
        client.midiOutput()->beginHostBuffer();
        client.renderHostBuffer({}, {}, 300, transport, false);
        EXPECT_EQ(listOf(client.midiOutput()->dueEvents()), expected);
    }
}

TEST(Client, AnEditorOnLoanIsNotLentTwiceNorDestroyed) {
    std::string log;
    std::atomic<bool> borrowed = false;
    // Outside the block, so that the slot is destroyed while this thread still has the editor. It
    // is declared after the log and the flag and therefore joins before they go.
    std::jthread audio;
    {
        EditorSlot slot;
        slot.lend([&](IGraphics&) { log += "too early "; });
        slot.fill(heapNew<support::ProbeEditor>(log));
        audio = std::jthread{[&] {
            slot.lend([&](IGraphics&) {
                slot.lend([&](IGraphics&) { log += "twice "; });
                borrowed = true;
                // Gives the slot's destructor time to start during the loan; it has to wait until
                // "fed" is written.
                std::this_thread::sleep_for(std::chrono::milliseconds{20});
                log += "fed ";
            });
        }};
        // Without this wait the slot could be gone before the thread borrows anything.
        while (!borrowed)
            std::this_thread::yield();
    }
    EXPECT_EQ(log, "made fed destroyed ");
}

TEST(MidiSchedule, GivesEventsByTimeThenByArrival) {
    MidiSchedule schedule;
    // Moves the clock before any event arrives: times pushed later count from the latest takeDue,
    // not from the start.
    schedule.takeDue(100);
    for (const MidiEvent event : Events{{5, 1}, {3, 2}, {5, 3}, {10, 4}, {-1, 5}, {5, 6}})
        schedule.push(event);
    // The end is exclusive, so the event at 10 stays and later comes out at 0. The late event
    // keeps its time of -1.
    EXPECT_EQ(listOf(schedule.takeDue(10)), (Events{{-1, 5}, {3, 2}, {5, 1}, {5, 3}, {5, 6}}));
    EXPECT_TRUE(schedule.takeDue(0).empty());
    EXPECT_EQ(listOf(schedule.takeDue(1)), (Events{{0, 4}}));
    schedule.push({0, 7});
    schedule.clear();
    EXPECT_TRUE(schedule.takeDue(1000).empty());
}

TEST(MidiSchedule, KeepsTimeBeyondThirtyTwoBits) {
    MidiSchedule schedule;
    for (int round = 0; round < 3; ++round) {
        // Three rounds move the clock past 6.4 billion, more than 32 bits hold. An event at 20
        // must still be absent from the first 15 frames and come at 5 in the next.
        schedule.takeDue(INT32_MAX - 10);
        schedule.push({20, 0x80});
        EXPECT_TRUE(schedule.takeDue(15).empty());
        EXPECT_EQ(listOf(schedule.takeDue(15)), (Events{{5, 0x80}}));
    }
}

} // namespace
} // namespace zandrel
