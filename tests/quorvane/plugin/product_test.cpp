#include "support/product.h"
#include "zandrel/core/float_environment_guard.h"

#include <cstring>
#include <gtest/gtest.h>
#include <thread>

namespace quorvane {
namespace {

using support::FakeHost;
using zandrel::flp::NameSection;
using zandrel::flp::PlugRequest;

struct Product : testing::Test, support::HostedProduct {
    /// Every parameter's text, with the steps as a pattern.
    std::string settings() const {
        std::string text;
        for (int index = 0; index < 15; ++index)
            text += plug.name(NameSection::parameterValue, index) + " ";
        for (int index = 15; index < 31; ++index)
            text += plug.parameter(index) != 0 ? 'x' : '.';
        return text;
    }
};

template <typename Field>
Field fieldAt(const void* record, std::size_t offset) {
    Field field;
    std::memcpy(&field, static_cast<const char*>(record) + offset, sizeof field);
    return field;
}

TEST_F(Product, IntroducesItselfAtTheOffsetsTheHostReads) {
    EXPECT_EQ(product.entryPoint()(nullptr, 0), nullptr);
    EXPECT_EQ(fieldAt<std::intptr_t>(plug.get(), 8), FakeHost::tag);
    const auto* info = fieldAt<const void*>(plug.get(), 16);
    EXPECT_EQ(fieldAt<int>(info, 0), 1);
    EXPECT_STREQ(fieldAt<const char*>(info, 4), "Quorvane");
    EXPECT_STREQ(fieldAt<const char*>(info, 12), "Quorvane");
    EXPECT_EQ(fieldAt<int>(info, 20), 0x200010);
    EXPECT_EQ(fieldAt<int>(info, 24), 31);
    plug.dispatch(PlugRequest::announceCapabilities);
    EXPECT_EQ(host.takeRequests(), (std::vector<FakeHost::Request>{{5, 0, 1}, {13, 0, 0}, {9, 0, 22}}));

    std::string names;
    for (const int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 30})
        names += plug.name(NameSection::parameterName, index) + ",";
    EXPECT_EQ(names, "Threshold,Attack,Hold,Release,Mix,Smooth,Oversampling,VCA Mode,MIDI Input,Manual Open,"
                     "Seq. On/Off,Seq+Det,Retrig,Num Steps,Rate,Step 01,Step 16,");
}

TEST_F(Product, ShowsItsPresets) {
    const struct {
        int index;
        const char *name, *settings;
    } cases[] = {
        {0, "Default",
         "-30.00dB 0.0ms 10.0ms 10.0ms 90.30% 100.00% no Gain no no no no no 16 16th x.x.xxx.x.x.xxx."},
        {8, "HIPHOP Manual Open",
         "10.00dB 0.0ms 10.0ms 8.0ms 100.00% 100.00% no Gain no yes no no no 16 64th x.x.x.xxxxxxxxxx"},
        {9, "VOCALS Cleaner 2",
         "-31.35dB 9.2ms 89.7ms 380.9ms 52.04% 100.00% yes Lowpass 6dB/oct no no no no no 16 16th "
         "x.x.xxx.x.x.xxx."},
        {12, "BUS Bouncier",
         "-5.41dB 0.0ms 24.3ms 148.7ms 41.84% 100.00% no Highpass 6dB/oct no no no yes no 3 eighth "
         "x.xx.x..xx..xxx."},
        {21, "MIDI Retrigs SEQ",
         "-30.00dB 0.0ms 1.4ms 0.0ms 100.00% 0.00% yes Gain yes no yes yes yes 16 16th x.xx.xx.xx.x..x."},
    };
    EXPECT_EQ(settings(), cases[0].settings);
    for (const auto& [index, name, expected] : cases) {
        plug.loadPreset(index);
        EXPECT_EQ(plug.name(NameSection::presetName, index), name);
        EXPECT_EQ(settings(), expected);
    }
}

TEST_F(Product, SavesItsStateInTheKnownLayoutAndRestoresIt) {
    const std::vector<std::uint8_t> start{'Z', 'F', 'L', '0', 148, 0, 0, 0, 0x0B, 0x20, 0xBA, 0x92,
                                          0,   0,   0,   0,   0,   0, 0, 0, 0,    4,    1,    0,
                                          0,   0,   0,   0,   31,  0, 0, 0, 0,    0,    0,    0x3F};
    const std::vector<std::uint8_t> fresh = plug.saveState();
    ASSERT_EQ(fresh.size(), 156U);
    EXPECT_EQ(std::vector(fresh.begin(), fresh.begin() + start.size()), start);

    for (int preset = 1; preset < 22; ++preset) {
        plug.loadPreset(preset);
        const std::string before = settings();
        const std::vector<std::uint8_t> saved = plug.saveState();
        plug.restoreState(fresh);
        EXPECT_NE(settings(), before);
        plug.restoreState(saved);
        EXPECT_EQ(settings(), before);
        EXPECT_EQ(plug.saveState(), saved);
    }
}

TEST_F(Product, GivesTheHostItsFloatingPointEnvironmentBack) {
    const zandrel::FloatEnvironmentGuard restoresTheTestRunner;
    const zandrel::FloatEnvironment hosts{.sseControl = 0x7FBF, .x87Control = 0x0C7F};
    hosts.load();
    const support::Plug second{product.entryPoint(), host};
    std::vector<float> samples(256, 0.5f);
    second.render(samples);
    second.restoreState(second.saveState());
    second.setParameter(1, second.parameter(2));
    second.name(NameSection::parameterValue, 0);
    EXPECT_EQ(zandrel::FloatEnvironment::current(), hosts);
}

TEST_F(Product, TakesRequestsFromOtherThreadsWhileItRenders) {
    const auto meddle = [&](int first) {
        for (int round = first; round < first + 100; ++round) {
            plug.loadPreset(round % 22);
            plug.sendMidi(round % 2 == 0 ? 0x7F3C90 : 0x3C80);
            plug.setTempo(static_cast<float>(round));
            plug.dispatch(PlugRequest::songPositionChanged);
            plug.configure(round % 50 == 0 ? 44100 : 48000, 64);
            plug.restoreState(plug.saveState());
        }
    };
    const std::jthread one{meddle, 0}, another{meddle, 7};
    for (int block = 0; block < 100; ++block) {
        std::vector<float> samples(128, 0.5f);
        plug.render(samples);
        for (const float sample : samples)
            ASSERT_LE(std::abs(sample), 1.0f);
    }
}

} // namespace
} // namespace quorvane
