/*
 * Computes a gate one frame at a time on interleaved stereo audio and records a `Reading` for each
 * frame. A level detector decides whether the gate is open; manual or MIDI commands and then the
 * step sequencer may override it. The decision is held, smoothed and followed by an envelope,
 * which becomes a gain for the delayed audio. `reset` must come before `render`, since it creates
 * the meter and sizes the delay lines. `render` must be given consecutive audio, because the state
 * carries over between calls.
 */
#include "support/reference_gate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace support {
namespace {

// Indices into `normalized`. The sixteen step switches follow on from `step1`, so they take 15 to
// 30.
enum {
    threshold,
    attack,
    hold,
    release,
    mix,
    midiInput = 8,
    manualOpen,
    seqOn,
    seqDet,
    retrig,
    numSteps,
    rate,
    step1
};

// A delay as long as the line already is: one item goes in and the oldest comes out. The length
// stays the same, and an empty line hands the item straight back.
template <typename Item>
Item shift(std::deque<Item>& line, Item item) {
    line.push_back(item);
    item = line.front();
    line.pop_front();
    return item;
}

} // namespace

void ReferenceGate::reset(double sampleRate) {
    state = {};
    const float r = state.rate = static_cast<float>(sampleRate);
    state.meter.emplace(r);
    // Times become frames here: at 48000 Hz the lookahead is 864, the window 384 and the silence
    // limit 120000.
    state.lookahead = static_cast<int>(0.001f * r * 18 + 0.5f);
    state.window = static_cast<int>(static_cast<double>(r * 0.008f) + 0.5);
    state.silenceLimit = static_cast<int>(sampleRate * 2.5 + 0.5);
    state.origin = state.lookahead;
    state.commands.resize(state.lookahead);
    // The audio waits for the lookahead and the smoothing window, and two more samples in `held`:
    // 1250 frames at 48000 Hz.
    state.delayed.fill(std::deque<float>(state.lookahead + state.window));
    state.held.fill({0, 0});

    // Poles at exp(w (-1.5 +/- 0.866 i)), two zeros at -1, unity gain at DC.
    const double w = 2 * std::numbers::pi * 30 / r;
    state.mixA1 = -2 * std::exp(-1.5 * w) * std::cos(0.866 * w);
    state.mixA2 = std::exp(-3 * w);
    state.mixB0 = (1 + state.mixA1 + state.mixA2) / 4;
}

// Counts held notes per key, ignoring the channel. A note-on with velocity 0 counts as a release,
// a surplus release is ignored, and controllers 120 and 123 clear all notes.
void ReferenceGate::receiveMidi(int status, int data1, int data2) {
    const int kind = status & 0xF0;
    if (kind == 0x90 && data2 != 0)
        ++state.notes.at(data1);
    else if ((kind == 0x80 || kind == 0x90) && state.notes.at(data1) > 0)
        --state.notes.at(data1);
    else if (kind == 0xB0 && (data1 == 120 || data1 == 123))
        state.notes = {};
}

void ReferenceGate::render(std::span<float> audio, double tempoBpm, std::int64_t position) {
    readings.clear();
    // Chunks hold up to 128 frames, or 256 interleaved samples. Silence is judged per chunk, so
    // this size affects the result.
    for (; !audio.empty(); position += 128) {
        const std::size_t samples = std::min<std::size_t>(audio.size(), 2 * 128);
        renderChunk(audio.first(samples), tempoBpm, position);
        audio = audio.subspan(samples);
    }
}

void ReferenceGate::renderChunk(std::span<float> audio, double tempoBpm, std::int64_t position) {
    const int frames = static_cast<int>(audio.size() / 2);
    const bool allZero = std::count(audio.begin(), audio.end(), 0.0f) == 2 * frames;
    // Tests the count from before this chunk. At 48000 Hz, 938 full chunks of zeros pass the
    // limit, and the next one is the first treated as silent.
    const bool silent = allZero && state.silentFrames >= state.silenceLimit;
    state.silentFrames = allZero ? state.silentFrames + frames : 0;

    std::vector<float> mono(frames), levels(frames, -110);
    for (int j = 0; j < frames; ++j)
        mono[j] = (audio[2 * j] + audio[2 * j + 1]) * 0.5f;
    if (!silent)
        state.meter->process(mono, levels);

    // The order matters: each step may replace the `open` left by the one before, and the envelope
    // follows the final decision.
    for (int j = 0; j < frames; ++j) {
        Reading reading{.levelDb = levels[j], .open = false};
        const float lowerSpread = silent ? 0 : detect(reading);
        obeyCommand(reading);
        sequence(reading, tempoBpm, position, j);
        follow(reading, holdAndSmooth(reading.open), lowerSpread);

        const float e = reading.envelope;
        // Blends a straight line with an S-curve; the two weights add up to 1, so 0, 0.5 and 1
        // stay where they are.
        const float curved = 0.7900390625f * e + 0.2099609375f * ((3 * e) * e - ((e + e) * e) * e);
        const float m = smoothedMix();
        reading.gain = m * curved + (1 - m);
        // In silence `amplify` is not called, so the delay lines and the noise seeds stand still.
        for (int c = 0; c < 2; ++c)
            audio[2 * j + c] = silent ? 0 : amplify(c, audio[2 * j + c], reading.gain);
        readings.push_back(reading);
    }
}

/// Returns the lower spread.
float ReferenceGate::detect(Reading& reading) {
    const float level = reading.levelDb;
    if (!state.followersPrimed) {
        state.mean = level;
        state.upper = level + 30;
        state.lower = level - 30;
        state.followersPrimed = true;
    }
    const auto c = static_cast<float>(std::exp(-1 / (state.rate * 0.212)));
    const float h = (1 - c) * level;
    state.mean = c * state.mean + h;
    // The upper follower jumps to peaks at once and sinks back slowly; the lower one does the
    // reverse.
    state.upper = std::max(level, c * state.upper + h);
    state.lower = std::min(level, c * state.lower + h);

    auto t = static_cast<float>(-70 + 80 * normalized[threshold]);
    // An open gate closes at a lower level than it opened at. With the threshold at -30 dB and the
    // upper follower 30 dB above the mean, it stays open down to -43.25 dB.
    if (state.detectorOpen)
        t -= (state.upper - state.mean) * 0.36f + 2.45f;
    reading.open = state.detectorOpen = level - t >= 0;
    return state.mean - state.lower;
}

void ReferenceGate::obeyCommand(Reading& reading) {
    // 0 leaves the detector's decision alone, 1 opens and 2 closes. Manual opening wins over MIDI,
    // and the command is delayed by the lookahead.
    int command = isOn(manualOpen) ? 1 : 0;
    if (isOn(midiInput) && !isOn(manualOpen))
        command = state.notes == std::array<int, 128>{} ? 2 : 1;
    command = shift(state.commands, command);
    if (command != 0)
        reading.open = command == 1;
}

void ReferenceGate::sequence(Reading& reading, double tempoBpm, std::int64_t position, int frame) {
    if (!isOn(seqOn)) {
        reading.step = 255;
        state.lastGate = false;
        return;
    }
    // A gate that has just opened restarts the pattern. `lastGate` keeps the incoming decision,
    // before the steps change it, so the pattern's own gaps do not retrigger.
    if (isOn(retrig) && reading.open && !state.lastGate)
        state.origin = position + state.lookahead;
    state.lastGate = reading.open;

    // The rate gives 1, 2, 4, 8, 16 or 32 steps per beat. Four per beat at 120 bpm and 48000 Hz
    // make a step 6000 frames long.
    const double stepsPerFrame =
        (1 << std::lround(5 * normalized[rate])) * tempoBpm / 60 * (1.0 / state.rate);
    const auto p =
        static_cast<std::int32_t>(static_cast<double>(position - state.origin + frame) * stepsPerFrame);
    // The mask keeps the index from going negative ahead of the origin: -1 becomes 65535, which is
    // step 15 of 16.
    reading.step = (p & 0xFFFF) % static_cast<int>(std::lround(1 + 15 * normalized[numSteps]));
    reading.open = isOn(step1 + reading.step) && (reading.open || !isOn(seqDet));
}

float ReferenceGate::holdAndSmooth(bool open) {
    const int holdFrames =
        static_cast<int>(static_cast<double>(milliseconds(hold, 1000, 5) * 0.001f * state.rate) + 0.5);
    state.holdCounter = open ? 0 : state.holdCounter + 1;
    // The counter is 1 on the first closed frame, so a hold of 0 lets go at once.
    const float target = state.holdCounter > holdFrames ? 0 : 1;

    // At most one step is added per frame and all last equally long, so removing one from the
    // front is enough.
    if (!state.steps.empty() && state.steps.front().position == state.window)
        state.steps.pop_front();
    if (target != state.target)
        state.steps.push_back({target - state.target, 0});
    state.target = target;

    double sum = 0;
    // Each change of target fades in along an S-curve over the window, and overlapping changes add
    // up. For an opening, the term runs from -1 through -0.5 halfway towards 0, so the output
    // climbs from 0 to 1. The start is a case of its own because 1 / t has no value there.
    for (Step& step : state.steps) {
        const double t = static_cast<double>(step.position++) / state.window;
        sum +=
            step.amplitude * (t == 0 ? -1 : static_cast<float>(1 / (std::exp(1 / t + 1 / (t - 1)) + 1) - 1));
    }
    return static_cast<float>(target + sum);
}

void ReferenceGate::follow(Reading& reading, float input, float lowerSpread) {
    // A steady level has a small lower spread and gets a longer release: 10 dB adds 8 ms, and the
    // addition is capped at 95.008 ms. The tiny term avoids dividing by zero when the spread is 0,
    // as in silence.
    const float q = 1 / (lowerSpread + 1e-7f);
    const double e = state.envelope.value_or(input);
    const auto diff = static_cast<float>(input - e);
    const float tau = diff > 0
                          ? milliseconds(attack, 200, 1) * 0.001f
                          : ((q > 1.1876f ? 95.008f : q * 80) + milliseconds(release, 1500, 12)) * 0.001f;
    // 1 is fully open and 3 fully closed; between them, 0 is rising and 2 is falling or standing
    // still.
    reading.phase = e > 0.99 ? 1 : e < 0.01 ? 3 : diff > 0 ? 0 : 2;

    const auto timeSmoothing = static_cast<float>(1 - std::exp(-1 / (0.00109 * state.rate)));
    // The time constant itself is smoothed, so switching between attack and release does not bend
    // the envelope abruptly.
    state.smoothedTime = (tau - state.smoothedTime) * timeSmoothing + state.smoothedTime;
    const double k = std::exp(-1 / (static_cast<double>(state.rate) * state.smoothedTime));
    state.envelope = diff * (1 - k) + e;
    reading.envelope = static_cast<float>(*state.envelope);
}

float ReferenceGate::smoothedMix() {
    const double x = static_cast<float>(100 * normalized[mix]) * 0.01f;
    // Starts the filter as if the mix had long stood at its present value, which avoids a fade on
    // the first frame.
    if (!mixPrimed)
        state.mixX1 = state.mixX2 = state.mixY1 = state.mixY2 = x;
    mixPrimed = true;

    const double y = state.mixB0 * (x + 2 * state.mixX1 + state.mixX2) - state.mixA1 * state.mixY1 -
                     state.mixA2 * state.mixY2;
    state.mixX2 = state.mixX1;
    state.mixX1 = x;
    state.mixY2 = state.mixY1;
    state.mixY1 = y;
    return static_cast<float>(y);
}

float ReferenceGate::amplify(int channel, float sample, float gain) {
    state.seeds[channel] = state.seeds[channel] * 1664525 + 1013904223;
    const float u = static_cast<float>(state.seeds[channel]) * 2.32831e-10f;
    // Scales the sample by a random factor between about 0.99996 and 1.00004, with a separate seed
    // for each channel.
    const float jittered = shift(state.delayed[channel], sample) * (u * 0.00008f + (1 - 0.00008f * 0.5f));
    return shift(state.held[channel], jittered * gain);
}

float ReferenceGate::milliseconds(int index, double max, double offset) const {
    // Rises exponentially from 0 to `max`, giving short times more of the range: with a maximum of
    // 200 and an offset of 1, the middle is about 13.2 ms.
    const double value = offset * std::exp(std::log((max + offset) / offset) * normalized[index]) - offset;
    return static_cast<float>(std::clamp(value, 0.0, max));
}

} // namespace support
