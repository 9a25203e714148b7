/// The product's parameters: their order, ranges and defaults.
#pragma once

#include <array>
#include <string_view>

namespace quorvane {

/// A parameter's automation identifier and its place in every preset and saved state.
/// Musicians' projects depend on these numbers.
enum class GateParam {
    threshold,
    attack,
    hold,
    release,
    mix,
    smooth,
    oversampling,
    vcaMode,
    midiInput,
    manualOpen,
    sequencerOn,
    sequencerWithDetector,
    retrigger,
    numSteps,
    rate,
    firstStep,
};

constexpr int maxSteps = 16;
constexpr int gateParamCount = static_cast<int>(GateParam::firstStep) + maxSteps;

/// `step` counts from 0.
constexpr GateParam stepParam(int step) {
    return static_cast<GateParam>(static_cast<int>(GateParam::firstStep) + step);
}

struct LinearRange {
    float min;
    float max;
};

/// From 0 to `maxMs`; the control's position is logarithmic in the time plus `offsetMs`.
struct TimingRange {
    double maxMs;
    double offsetMs;
};

constexpr LinearRange thresholdRangeDb{-70, 10};
constexpr LinearRange percentRange{0, 100};
constexpr TimingRange attackRange{200, 1};
constexpr TimingRange holdRange{1000, 5};
constexpr TimingRange releaseRange{1500, 12};

inline constexpr std::array<std::string_view, 3> vcaModeNames{"Gain", "Lowpass 6dB/oct", "Highpass 6dB/oct"};
inline constexpr std::array<std::string_view, 6> rateNames{"quarter", "eighth", "16th",
                                                           "32th",    "64th",   "128th"};

/// A plain value for every parameter, in their order. Left alone, each is at its default.
struct GateSettings {
    float thresholdDb = -30;
    double attackMs = 0;
    double holdMs = 10;
    double releaseMs = 10;
    float mixPercent = 90.3f;
    float smoothPercent = 100;
    bool oversampling = false;
    /// An index into `vcaModeNames`.
    int vcaMode = 0;
    bool midiInput = false;
    bool manualOpen = false;
    bool sequencerOn = false;
    bool sequencerWithDetector = false;
    bool retrigger = false;
    int numSteps = maxSteps;
    /// An index into `rateNames`.
    int rate = 2;
    /// An 'x' for each open step.
    std::string_view steps = "x.x.xxx.x.x.xxx.";

    constexpr bool isStepOpen(int step) const { return steps[step] == 'x'; }
};

} // namespace quorvane
