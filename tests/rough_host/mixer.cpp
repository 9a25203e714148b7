/*
 * Renders blocks as a host's audio thread would: a few parameter changes, then one block, mostly
 * as an effect and rarely as a generator with a voice. The input level lasts from one step to the
 * next until it is drawn again. Output buffers start as NaN unless input and output share memory,
 * so the check for finite samples also catches those that the plug-in left unwritten.
 */
#include "rough_host/mixer.h"

#include "rough_host/requests.h"

#include <cmath>
#include <gtest/gtest.h>

namespace rough {
namespace {

using support::Methods;

constexpr float loudest = std::numeric_limits<float>::max();
constexpr float unwritten = std::numeric_limits<float>::quiet_NaN();

bool allFinite(const std::vector<float>& samples) {
    return std::ranges::all_of(samples, [](float sample) { return std::isfinite(sample); });
}

} // namespace

void Mixer::step() {
    // Held for the whole step, so another thread that takes this lock waits until the block is
    // finished.
    const std::lock_guard guard{instance.mixerLock};
    for (int count = chance.below(3); count > 0; --count)
        automate(instance, chance);
    const int frames = chance.oneIn(50) ? 0 : anyBlockLength(chance);
    if (chance.oneIn(50))
        playAsInstrument(frames);
    else
        renderEffect(frames);
}

void Mixer::answerLatency() {
    makeAnyRequest(instance, chance);
}

/// Noise, a constant or the highest tone there is, at a level that lasts for a few blocks.
std::vector<float> Mixer::nextInput(int frames) {
    if (chance.oneIn(4))
        level = chance.oneOf({0.0f, 1e-40f, 1e-4f, 0.03f, 0.3f, 1.0f, 100.0f, loudest});
    std::vector<float> samples(2 * frames, level);
    // The second choice tests bit 1 of i, so both channels of a frame get one sign and the next
    // frame the other: -, -, +, +. The third leaves the constant.
    chance.doOneOf({
        {4, [&] { std::ranges::generate(samples, [&] { return level * chance.real(-1, 1); }); }},
        {1,
         [&] { std::ranges::generate(samples, [&, i = 0]() mutable { return i++ & 2 ? level : -level; }); }},
        {1, [] {}},
    });
    return samples;
}

void Mixer::renderEffect(int frames) {
    const std::vector<float> input = nextInput(frames);
    const bool inPlace = chance.oneIn(2);
    std::vector<float> output = inPlace ? input : std::vector(input.size(), unwritten);
    instance.plug.call(&Methods::renderEffect, inPlace ? output.data() : input.data(), output.data(), frames);
    ASSERT_TRUE(allFinite(output)) << "at level " << level;
    // With no frames both vectors are empty and equal, so back() is not reached.
    if (output != input && output.back() != 0)
        ++gatedBlocks;
}

void Mixer::playAsInstrument(int frames) {
    const support::Plug& plug = instance.plug;
    const zandrel::flp::VoiceParameters note{.level = chance.real(0, 1), .pitch = chance.real(-500, 15000)};
    const std::intptr_t voice = plug.call(&Methods::startVoice, &note, 0);
    std::vector output(2 * frames, unwritten);
    plug.call(&Methods::renderGenerator, output.data(), &frames);
    EXPECT_TRUE(allFinite(output));
    plug.call(&Methods::releaseVoice, voice);
    plug.call(&Methods::killVoice, chance.wildInteger(0, 101));
}

} // namespace rough
