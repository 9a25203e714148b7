// The product's sound, heard as a host hears it and compared with a separate calculation.
#include "quorvane/model/gate_param.h"
#include "quorvane/plugin/entry_point.h"
#include "support/allocation_counter.h"
#include "support/product.h"
#include "support/reference_gate.h"
#include "support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace quorvane {
namespace {

using support::Signal;
using zandrel::flp::PlugRequest;

constexpr int presetCount = 22;
constexpr double allowedErrorDb = -130;

Signal stereoMusic(std::size_t frames, int sampleRate) {
    Signal right = support::drumsAndVoice(frames, sampleRate, 2);
    for (float& sample : right)
        sample *= 0.7f;
    return support::interleave(support::drumsAndVoice(frames, sampleRate, 1), right);
}

/// Does everything to the plug-in and to the reference alike, and sums up how their outputs differ.
class Comparison {
public:
    void configure(int sampleRate, int blockSize) {
        plug.configure(sampleRate, blockSize);
        reference.reset(sampleRate);
    }

    void loadPreset(int index) {
        plug.loadPreset(index);
        copyParameters();
    }

    void set(int index, double value) {
        plug.setParameter(index, value);
        plug.restoreState(plug.saveState()); // Rounds the value as the reference will get it.
        copyParameters();
    }

    void sendMidi(int status, int data1, int data2) {
        plug.sendMidi(status | data1 << 8 | data2 << 16);
        reference.receiveMidi(status, data1, data2);
    }

    void jump(int ticks, float bpm) {
        hosted.host.songPositionTicks = ticks;
        plug.dispatch(PlugRequest::songPositionChanged);
        plug.setTempo(bpm);
        position = ticks * 32;
        tempoBpm = bpm;
    }

    void render(std::span<const float> input) {
        Signal actual(input.begin(), input.end());
        Signal expected = actual;
        plug.render(actual);
        reference.render(expected, tempoBpm, position);
        position += std::ssize(input) / 2;
        for (std::size_t index = 0; index < input.size(); ++index) {
            signalEnergy += expected[index] * expected[index];
            errorEnergy += (actual[index] - expected[index]) * (actual[index] - expected[index]);
        }
    }

    /// Renders in blocks, and calls `meanwhile` before each.
    template <typename Action>
    void play(std::span<const float> input, std::size_t blockFrames, const Action& meanwhile) {
        for (std::size_t start = 0; start < input.size(); start += 2 * blockFrames) {
            meanwhile();
            render(input.subspan(start, std::min(2 * blockFrames, input.size() - start)));
        }
    }

    /// Now and then plays a note, ends one or all, or moves the song.
    void improvise(double seconds) {
        const auto happens = [&](double timesPerSecond) {
            return random() * 0x1p-32 < timesPerSecond * seconds;
        };
        if (happens(12))
            sendMidi(0x90 + pick(16), 60 + pick(2), 100);
        if (happens(25))
            sendMidi(pick(2) == 0 ? 0x80 : 0x90, 60 + pick(2), 0);
        if (happens(3))
            sendMidi(0xB0, 120 + pick(4), 0);
        if (happens(3))
            jump(pick(100000) - 20000, 60 + pick(1400) / 10.0f);
    }

    int pick(int count) { return static_cast<int>(random() % count); }

    /// NaN when there was nothing to compare.
    double errorDb() const { return 10 * std::log10(errorEnergy / signalEnergy); }

private:
    /// A saved state ends in the normalized value of every parameter.
    void copyParameters() {
        const std::vector<std::uint8_t> state = plug.saveState();
        std::array<float, gateParamCount> values{};
        std::memcpy(values.data(), state.data() + state.size() - sizeof values, sizeof values);
        std::ranges::copy(values, reference.normalized.begin());
    }

    support::HostedProduct hosted;
    const support::Plug& plug = hosted.plug;
    support::ReferenceGate reference;
    std::mt19937 random{7};
    double tempoBpm = 120;
    std::int64_t position = 0;
    double signalEnergy = 0;
    double errorEnergy = 0;
};

TEST(Sound, EveryPresetMatchesTheReference) {
    constexpr int sampleRates[] = {44100, 48000, 22050, 8000, 96000};
    constexpr int blockSizes[] = {512, 37, 128, 1000};
    for (int preset = 0; preset < presetCount; ++preset) {
        const int rate = sampleRates[preset % std::size(sampleRates)];
        const int block = blockSizes[preset % std::size(blockSizes)];
        Comparison comparison;
        comparison.configure(rate, block);
        comparison.loadPreset(preset);
        comparison.play(stereoMusic(rate * 3 / 4, rate), block,
                        [&] { comparison.improvise(1.0 * block / rate); });
        EXPECT_LT(comparison.errorDb(), allowedErrorDb) << "preset " << preset;
    }
}

TEST(Sound, AutomationAndResetsMatchTheReference) {
    Comparison comparison;
    comparison.loadPreset(0);
    const std::pair<int, int> setups[] = {{11025, 64}, {11025, 1}, {192000, 4096}, {16000, 200}};
    for (const auto& [rate, block] : setups) {
        comparison.configure(rate, block);
        comparison.play(stereoMusic(25000, rate), block, [&, seconds = 1.0 * block / rate] {
            comparison.improvise(seconds);
            if (comparison.pick(1000) < 40000 * seconds) {
                const int index = comparison.pick(static_cast<int>(GateParam::firstStep) + 3);
                const bool stepped = index >= static_cast<int>(GateParam::oversampling);
                const bool isSwitch =
                    stepped && GateParam{index} != GateParam::numSteps && GateParam{index} != GateParam::rate;
                comparison.set(index, isSwitch  ? comparison.pick(2)
                                      : stepped ? comparison.pick(6)
                                                : comparison.pick(100) - 20);
            }
        });
    }
    EXPECT_LT(comparison.errorDb(), allowedErrorDb);
}

TEST(Sound, FallingSilentAndWakingMatchesTheReference) {
    // The jitter stands still during the silence, so it also shows exactly when that began and ended.
    constexpr int rate = 8000;
    Signal input = stereoMusic(rate / 2, rate);
    const Signal music = input;
    input.resize(input.size() + 2 * (3 * rate + 17));
    input.insert(input.end(), music.begin(), music.end());

    for (const int preset : {1, 15}) {
        Comparison comparison;
        comparison.configure(rate, 300);
        comparison.loadPreset(preset);
        comparison.play(input, 300, [] {});
        EXPECT_LT(comparison.errorDb(), allowedErrorDb) << "preset " << preset;
    }
}

TEST(Sound, AnnouncesItsLatency) {
    support::HostedProduct hosted;
    hosted.plug.configure(48000, 512);
    hosted.plug.render({});
    EXPECT_EQ(hosted.host.latencyFrames, 1250);
}

TEST(Sound, RenderedAsAGeneratorItIsSilent) {
    support::HostedProduct hosted;
    Signal output(2 * 300, 1);
    int frames = 300;
    hosted.plug.call(&support::Methods::renderGenerator, output.data(), &frames);
    EXPECT_EQ(output, Signal(2 * 300));
}

TEST(Sound, AnInstanceIsSmallAndAllocatesNothingAfterItsFirstRender) {
    Signal audio = stereoMusic(4096, 48000);
    support::FakeHost host;

    // Linked in, because the counter cannot see into a DLL.
    const support::AllocationCounter setUp;
    const support::Plug plug{CreatePlugInstance, host};
    plug.configure(48000, 4096);
    plug.render(std::span{audio}.first(2));
    EXPECT_LT(setUp.bytes(), 512 * 1024u);

    for (int preset = 0; preset < presetCount; ++preset) {
        plug.loadPreset(preset);
        const support::AllocationCounter rendering;
        plug.sendMidi(preset % 2 == 0 ? 0x3C80 : 0x7F3C90);
        plug.render(audio);
        EXPECT_EQ(rendering.count(), 0u) << "preset " << preset;
    }
}

} // namespace
} // namespace quorvane
