/*
 * Synthesises two eight-second stereo loops sample by sample. The drum loop steps through a text
 * pattern, remembers the latest hit and computes the drum from its age, then adds hum and hiss.
 * The pad sums slightly detuned saw-like tones. The random generator starts from its default seed,
 * so the drum loop comes out the same on each call.
 */
#include "host/demo_sounds.h"

#include <cmath>
#include <numbers>
#include <random>
#include <string_view>

namespace host {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr int loopSeconds = 8;
constexpr int loopFrames = loopSeconds * demoFormat.sampleRate;
// At 120 beats a minute a sixteenth lasts an eighth of a second, here 6000 frames.
constexpr int framesPerSixteenth = demoFormat.sampleRate / 8;

double secondsAt(int frame) {
    return static_cast<double>(frame) / demoFormat.sampleRate;
}

class Noise {
public:
    /// Between -1 and 1.
    double next() { return static_cast<double>(generator()) * 0x1p-31 - 1; }

private:
    std::mt19937 generator;
};

double kick(double time) {
    // This is the integral of the falling pitch, which starts at 55 + 4 * 35 = 195 Hz and settles
    // at 55 Hz. Multiplying a changing pitch by the time would give a different sweep.
    const double cycles = 55 * time + 4 * (1 - std::exp(-time * 35));
    return 0.7 * std::exp(-time * 14) * std::sin(twoPi * cycles);
}

double snare(double time, double noise) {
    return 0.45 * std::exp(-time * 24) * noise + 0.3 * std::exp(-time * 30) * std::sin(twoPi * 190 * time);
}

/// The first few harmonics of a sawtooth.
double softSaw(double hertz, double time) {
    double sum = 0;
    // Six harmonics put the highest partial of the pad near 2355 Hz, far below half the sample
    // rate, so nothing folds back.
    for (int harmonic = 1; harmonic <= 6; ++harmonic)
        sum += std::sin(twoPi * hertz * harmonic * time) / harmonic;
    return sum;
}

} // namespace

std::vector<Frame> noisyDrumLoop() {
    constexpr std::string_view pattern = "k...s..kk.k.s...k...s..k..k.s.ss";
    std::vector<Frame> frames(loopFrames);
    Noise noise;
    char drum = 0;
    int hitFrame = 0;
    for (int i = 0; i < loopFrames; ++i) {
        // The 32 steps last four seconds, so the modulo plays them twice. The first step must be a
        // hit, because it sets the drum before any sound is computed.
        const char step = pattern[i / framesPerSixteenth % pattern.size()];
        // A dot changes nothing, so the last drum keeps ringing until the next hit.
        if (i % framesPerSixteenth == 0 && step != '.') {
            drum = step;
            hitFrame = i;
        }
        const double age = secondsAt(i - hitFrame);
        const double hum = 0.004 * std::sin(twoPi * 50 * secondsAt(i));
        const double centre = hum + (drum == 'k' ? kick(age) : snare(age, noise.next()));
        // The two sides draw separate noise values, left first, so the hiss differs between them
        // while the drum and the hum stay centred.
        frames[i] = {static_cast<float>(centre + 0.012 * noise.next()),
                     static_cast<float>(centre + 0.012 * noise.next())};
    }
    return frames;
}

std::vector<Frame> pad() {
    constexpr double chordHz[]{110, 165, 220, 262, 330, 392};
    // Half a hertz either way still gives whole cycles in eight seconds, such as 109.5 * 8 = 876,
    // so the pad loops without a jump.
    constexpr double detuneHz = 0.5;
    std::vector<Frame> frames(loopFrames);
    for (int i = 0; i < loopFrames; ++i) {
        for (const double hertz : chordHz) {
            frames[i].left += static_cast<float>(0.07 * softSaw(hertz - detuneHz, secondsAt(i)));
            frames[i].right += static_cast<float>(0.07 * softSaw(hertz + detuneHz, secondsAt(i)));
        }
    }
    return frames;
}

} // namespace host
