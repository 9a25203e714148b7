/// The whole plug-in's sound as one straight-line calculation, a frame at a time.
///
/// It shares nothing with src/ and spells every constant out, so that it catches a slip in either.
#pragma once

#include "support/reference_meter.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace support {

class ReferenceGate {
public:
    /// What the gate knew on one frame.
    struct Reading {
        float levelDb;
        bool open;
        int step;
        float envelope;
        int phase;
        float gain;
    };

    /// Call before the first render and whenever the sample rate or the block size changes.
    void reset(double sampleRate);

    /// Takes effect on the next frame.
    void receiveMidi(int status, int data1, int data2);

    /// Gates a host buffer of interleaved stereo in place.
    void render(std::span<float> audio, double tempoBpm, std::int64_t position);

    std::array<double, 31> normalized{}; ///< The parameters, as a host sets them.
    std::vector<Reading> readings;       ///< Of the last render.

private:
    struct Step {
        float amplitude;
        int position;
    };

    /// Everything that a reset starts afresh.
    struct State {
        std::optional<ReferenceMeter> meter;
        float rate = 0;
        int lookahead = 0, window = 0;
        std::int64_t silentFrames = 0, silenceLimit = 0;
        std::array<int, 128> notes{};
        std::deque<int> commands;

        bool followersPrimed = false, detectorOpen = false;
        float mean = 0, upper = 0, lower = 0;

        std::int64_t origin = 0;
        bool lastGate = false;

        int holdCounter = 0;
        float target = 0;
        std::deque<Step> steps;

        std::optional<double> envelope;
        float smoothedTime = 0.001f;

        double mixB0 = 0, mixA1 = 0, mixA2 = 0;
        double mixX1 = 0, mixX2 = 0, mixY1 = 0, mixY2 = 0;

        std::array<std::deque<float>, 2> delayed, held;
        std::array<std::uint32_t, 2> seeds{0xCAFEBABE, 0xA9AC79AD};
    };

    void renderChunk(std::span<float> audio, double tempoBpm, std::int64_t position);
    float detect(Reading& reading);
    void obeyCommand(Reading& reading);
    void sequence(Reading& reading, double tempoBpm, std::int64_t position, int frame);
    float holdAndSmooth(bool open);
    void follow(Reading& reading, float input, float lowerSpread);
    float smoothedMix();
    float amplify(int channel, float sample, float gain);

    bool isOn(int index) const { return normalized[index] >= 0.5; }
    float milliseconds(int index, double max, double offset) const;

    State state;
    bool mixPrimed = false;
};

} // namespace support
