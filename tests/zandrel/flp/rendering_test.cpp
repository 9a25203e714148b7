/*
 * Plays the host's part around a probe client and checks what reaches the client and what comes
 * back while audio is rendered. Settings, transport and MIDI arrive between render calls, and the
 * client records its preparations, the chunks it was given, its events and its floating-point
 * state. A chunk is noted as its length and its song position. The probe halves its input, or
 * writes ones when it has no inputs, so the output shows that it ran.
 */
#include "zandrel/flp/adapter_fixture.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace zandrel::flp {
namespace {

using Events = std::vector<MidiEvent>;
using Chunks = std::vector<support::ProbeClient::Chunk>;

struct Rendering : Adapter {
    /// Renders a ramp in place.
    std::vector<float> render(int frames) {
        std::vector<float> samples(frames * 2);
        std::iota(samples.begin(), samples.end(), 0.0f);
        plug->render(samples);
        return samples;
    }

    std::vector<float> generate(int frames) {
        // The filler 9 would show up in any sample that the adapter left unwritten.
        std::vector<float> samples(frames * 2, 9.0f);
        plug->call(&Methods::renderGenerator, samples.data(), &frames);
        return samples;
    }

    // The description is read when the instance is made, so it has to be changed before create(),
    // which also points `client` at the new probe. The one generated frame gets the first
    // preparation done.
    void becomeInstrument() {
        description.identity.isInstrument = true;
        description.layouts = {{0, 2}};
        create();
        generate(1);
    }

    std::intptr_t startVoice(float level, float pitch) {
        const VoiceParameters voice{0, level, pitch};
        return plug->call(&Methods::startVoice, &voice, 0);
    }
};

TEST_F(Rendering, PreparesOnceForEachUsableSetting) {
    host.takeRequests();
    render(1);
    render(1);
    // The last value would be 64 if it were cut to 32 bits, and must be refused as a whole.
    for (const std::intptr_t unusable : std::vector<std::intptr_t>{0, -1, INT32_MAX, 0x100000040}) {
        request(3, 0, unusable);
        request(4, 0, unusable);
        render(1);
    }
    // Two changed settings lead to one preparation, because it waits for the next render.
    request(4, 0, 48000);
    request(3, 0, 64);
    render(1);
    EXPECT_EQ(client->preparations, (std::vector<std::vector<int>>{{44100, 128, 2, 2}, {48000, 64, 2, 2}}));
    EXPECT_EQ(host.takeRequests(), (Requests{{30, 0, 441}, {30, 0, 480}}));
}

TEST_F(Rendering, TakesAnyNumberOfFrames) {
    plug->configure(48000, 200);
    float untouched[2]{7, 7};
    for (const int frames : {0, -1, INT32_MIN})
        plug->call(&Methods::renderEffect, +untouched, +untouched, frames);
    EXPECT_EQ(untouched[0], 7);

    const std::vector<float> output = render(450);
    for (std::size_t i = 0; i < output.size(); ++i)
        ASSERT_EQ(output[i], i / 2.0f);
    // The host's limit of 200 splits 450 frames into 200, 200 and 50, and no chunk exceeds 128, so
    // each 200 becomes 128 and 72.
    EXPECT_EQ(client->chunks, (Chunks{{128, 0}, {72, 128}, {128, 200}, {72, 328}, {50, 400}}));
}

TEST_F(Rendering, AnEffectsOutputStartsAsItsInput) {
    client->leavesOutputsAlone = true;
    EXPECT_EQ(render(2), (std::vector<float>{0, 1, 2, 3}));
}

TEST_F(Rendering, TheClientRunsInOurOwnFloatingPointEnvironment) {
    const FloatEnvironment ours{.sseControl = 0x9FFF, .x87Control = 0x037F};
    render(1);
    // Clearing the record keeps the second check from passing on what the first render left
    // behind.
    EXPECT_EQ(std::exchange(client->lastEnvironment, {}), ours);
    generate(1);
    EXPECT_EQ(client->lastEnvironment, ours);
}

TEST_F(Rendering, PreparingAgainDropsTheMidiThatWaits) {
    render(1);
    client->receiveHostMidi({5, 0x90, 60, 1});
    request(4, 0, 48000);
    // Preparing for the new rate must drop the event that waited before the change, but not this
    // one, which came after it.
    plug->sendMidi(0x013D90);
    render(10);
    EXPECT_EQ(client->midi, (Events{{0, 0x90, 61, 1}}));
}

TEST_F(Rendering, BypassCopiesTheInputAndKeepsTime) {
    request(11, 0, 0);
    const float input[]{1, 2, 3, 4};
    std::vector<float> output(4);
    plug->call(&Methods::renderEffect, +input, output.data(), 2);
    EXPECT_EQ(output, (std::vector<float>{1, 2, 3, 4}));
    request(11, 0, 1);
    render(1);
    // The client saw none of the two bypassed frames, yet its next chunk starts at position 2.
    EXPECT_EQ(client->chunks, (Chunks{{1, 2}}));
}

TEST_F(Rendering, FollowsTheSong) {
    plug->setTempo(93.5f);
    plug->call(&Methods::hostEvent, static_cast<HostEvent>(1), 0);
    request(12, 0, 1);
    request(20, 0, std::bit_cast<std::uint32_t>(2.5f));
    // A tick lasts 2.5 samples here: 101 * 2.5 = 252.5 is cut to 252, and -7.5 to -7. NAN counts
    // as 0, and a huge position stops at half the range, where frames can still be added without
    // overflow.
    const std::pair<double, std::int64_t> jumps[]{{101, 252}, {-3, -7}, {NAN, 0}, {1e300, INT64_MAX / 2}};
    for (const auto& [ticks, position] : jumps) {
        host.songPositionTicks = ticks;
        host.takeRequests();
        request(13, 0, 0);
        const FakeHost::Request asked = host.takeRequests().at(0);
        EXPECT_EQ(asked.code, 36);
        EXPECT_EQ(static_cast<std::uint32_t>(asked.index), 0x80000004);
        client->chunks.clear();
        render(10);
        render(10);
        EXPECT_EQ(client->chunks, (Chunks{{10, position}, {10, position + 10}}));
    }
    EXPECT_EQ(client->lastTransport.tempoBpm, 93.5);
    EXPECT_TRUE(client->lastTransport.isPlaying);
}

TEST_F(Rendering, CarriesMidiBothWays) {
    description.identity.givesMidiOutput = true;
    create();
    // The bytes are packed from the lowest up: status 0x90, then 0x3C = 60 and 0x7F = 127. The top
    // byte is ignored.
    plug->sendMidi(0xAA7F3C90);
    plug->sendMidi(0x00003C80);
    // The first message has a single data byte, so its 9 is dropped. 0xF8 and 0x12 are not passed
    // on. The event at frame 8 lies just past this block of 8 and has to wait for the next one.
    client->postOutgoingMidi(Events{{0, 0xC5, 7, 9}, {1, 0xF8}, {1, 0x12}, {2, 0xE1, 2, 3}, {8, 0x90, 1, 1}});
    render(8);
    EXPECT_EQ(client->midi, (Events{{0, 0x90, 60, 127}, {0, 0x80, 60, 0}}));
    EXPECT_EQ(host.takeMidi(), (std::vector<std::uint32_t>{0x07C5, 0x0302E1}));
    render(8);
    EXPECT_EQ(host.takeMidi(), (std::vector<std::uint32_t>{0x010190}));
}

TEST_F(Rendering, AGeneratorHasNoInputsAndIsSilentWhenBypassed) {
    becomeInstrument();
    EXPECT_EQ(client->preparations.at(0), (std::vector{44100, 128, 0, 2}));
    EXPECT_EQ(generate(600), std::vector(1200, 1.0f));
    request(11, 0, 0);
    EXPECT_EQ(generate(2), std::vector(4, 0.0f));
}

TEST_F(Rendering, VoicesBecomeNotes) {
    EXPECT_EQ(startVoice(1, 6000), 0) << "an effect has no voices";
    becomeInstrument();
    // Pitch counts hundredths of a semitone. 12750 rounds to 128 and -50 to -1, both outside the
    // 128 notes.
    for (const float pitch : {12750.0f, -50.0f, NAN, INFINITY})
        EXPECT_EQ(startVoice(1, pitch), 0);
    EXPECT_EQ(startVoice(0.5f, 5950), 100);
    EXPECT_EQ(startVoice(1e30f, 12700), 99);
    // The velocity never falls below 1, since a note-on with velocity 0 means note-off in MIDI.
    EXPECT_EQ(startVoice(NAN, 0), 98);
    // Only the first 100 ends a note. The second finds its voice gone, and 0x100000063 would be 99
    // if it were cut to 32 bits.
    for (const std::intptr_t handle : std::vector<std::intptr_t>{100, 100, 0, -1, 101, 1, 0x100000063})
        plug->call(&Methods::releaseVoice, handle);
    plug->call(&Methods::killVoice, 98);
    generate(1);
    EXPECT_EQ(
        client->midi,
        (Events{{0, 0x90, 60, 64}, {0, 0x90, 127, 127}, {0, 0x90, 0, 1}, {0, 0x80, 60, 0}, {0, 0x80, 0, 0}}));

    // Voice 99 is still held, so 99 of the 100 handles are free.
    for (int voice = 0; voice < 99; ++voice)
        ASSERT_NE(startVoice(1, 0), 0);
    EXPECT_EQ(startVoice(1, 0), 0);
}

} // namespace
} // namespace zandrel::flp
