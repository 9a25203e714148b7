/// The whole plug-in with its whole editor, off screen.
#pragma once

#include "quorvane/editor/layout.h"
#include "quorvane/editor/quorvane_gui.h"
#include "quorvane/plugin/quorvane_client.h"
#include "support/editor_harness.h"
#include "support/signals.h"

#include <gtest/gtest.h>
#include <random>

namespace quorvane {

inline constexpr int sampleRate = 48000;
// At 48000 frames a second this is 15 ms of audio.
inline constexpr int tickFrames = 720;

inline zandrel::IntPoint middleOf(zandrel::IntRect box) {
    return {(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
}

struct Editor : testing::Test {
    void SetUp() override { client.prepareFromHost(sampleRate, tickFrames, 2, 2); }

    // The first call makes the editor. Until then client.editor() is null, so a test that needs
    // that state must not call this yet.
    QuorvaneGUI& gui() { return static_cast<QuorvaneGUI&>(*client.ensureEditor()); }

    void playTick() {
        // The music is 64 whole ticks long, so a position that is a multiple of tickFrames still
        // has a full tick to read after wrapping.
        const float* const source = &music[transport.samplePosition % music.size()];
        float left[tickFrames];
        float right[tickFrames];
        const float* inputs[]{source, source};
        float* outputs[]{left, right};
        client.renderHostBuffer(inputs, outputs, tickFrames, transport, false);
    }

    void automateEverything() {
        for (int index = 0; index < gateParamCount; ++index)
            client.applyHostParameter(index, std::uniform_real_distribution<float>{}(random));
    }

    // The client stands first because parameters is initialised from it. The generator has its
    // default seed, so each test draws the same values.
    QuorvaneClient client;
    const GateParameters parameters{client.parameters()};
    const support::Signal music = support::drumsAndVoice(64 * tickFrames, sampleRate);
    zandrel::TransportState transport{.isPlaying = true};
    std::minstd_rand random;
};

} // namespace quorvane
