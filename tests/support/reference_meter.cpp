/*
 * Splits a signal into frequency bands with recursive sliding transforms and sums their weighted
 * magnitudes into a level in decibels for each sample. The bank's constructor lays out the bands,
 * their delays and their gains; processing then needs only a few operations per band and sample.
 * Sample history and band states carry over between calls, so blocks must arrive in order. The
 * bank's outputs do not include the band gains, which the meter folds into its loudness weights
 * instead.
 */
#include "support/reference_meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace support {
namespace {

using Complex = ReferenceBank::Complex;
using std::numbers::pi;

// Slightly below 1, so that rounding errors in the recursive sums die away instead of staying for
// good.
constexpr double damping = 0.9999999403953552;

// ISO 226:2003.
constexpr float isoHz[] = {20,   25,   31.5, 40,   50,   63,   80,   100,   125,  160,
                           200,  250,  315,  400,  500,  630,  800,  1000,  1250, 1600,
                           2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500};
// This table and the two below have one entry more than `isoHz`, a repeat of the last, so that
// interpolation can read i + 1 at the top frequency.
constexpr float isoAlpha[] = {0.532f, 0.506f, 0.480f, 0.455f, 0.432f, 0.409f, 0.387f, 0.367f, 0.349f, 0.330f,
                              0.315f, 0.301f, 0.288f, 0.276f, 0.267f, 0.259f, 0.253f, 0.250f, 0.246f, 0.244f,
                              0.243f, 0.243f, 0.243f, 0.242f, 0.242f, 0.245f, 0.254f, 0.271f, 0.301f, 0.301f};
constexpr float isoLu[] = {-31.6f, -27.2f, -23.0f, -19.1f, -15.9f, -13.0f, -10.3f, -8.1f,  -6.2f, -4.5f,
                           -3.1f,  -2.0f,  -1.1f,  -0.4f,  0.0f,   0.3f,   0.5f,   0.0f,   -2.7f, -4.1f,
                           -1.0f,  1.7f,   2.5f,   1.2f,   -2.1f,  -7.1f,  -11.2f, -10.7f, -3.1f, -3.1f};
constexpr float isoTf[] = {78.5f, 68.7f, 59.5f, 51.1f, 44.0f, 37.5f, 31.5f, 26.5f, 22.1f, 17.9f,
                           14.4f, 11.4f, 8.6f,  6.2f,  4.4f,  3.0f,  2.2f,  2.4f,  3.5f,  1.7f,
                           -1.3f, -4.2f, -6.0f, -5.4f, -1.5f, 6.0f,  12.6f, 13.9f, 12.3f, 12.3f};

// The sound pressure level that is as loud as 101 phon at table entry i. At 1000 Hz, entry 17, it
// comes to about 101 dB, as the definition of the phon requires.
double splAt101Phon(int i) {
    const double alpha = isoAlpha[i], lu = isoLu[i], tf = isoTf[i];
    const double af = 0.00447 * (std::pow(10, 0.025 * 101) - 1.15) +
                      std::pow(0.4 * std::pow(10, (tf + lu) / 10 - 9), alpha);
    return (10 / alpha) * std::log10(af) - lu + 94;
}

Complex turn(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// The library's product also checks for infinities, which would make the baseline unfairly slow.
Complex times(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

} // namespace

// Bands rise in frequency on an auditory scale, in steps set by `spacingIndex`, which must be 0 to
// 5.
ReferenceBank::ReferenceBank(float rate, int windowKind, int spacingIndex, float alignMs, float minHz,
                             float maxHz)
    : hann(windowKind == 0) {
    const float spacing = std::array{0.68f, 0.81f, 1.0f, 1.3f, 1.9f, 2.5f}[spacingIndex];
    const float nyquist = 0.5f * rate;
    for (int i = 0; i < 64; ++i) {
        // Index 0 would land on 0 Hz and divide by zero below, so it takes a fraction of the first
        // step instead.
        const double f = i == 0 ? 228.8455 * (std::exp(spacing / 9.265) - 1) * 0.4865
                                : 228.8455 * (std::exp((i * spacing) / 9.265) - 1);
        const double c = 4.92 / ((f / 9.265 + 24.7) / f * 9.265);
        if (f < std::min(nyquist, minHz))
            continue;
        if (f < std::min(nyquist, maxHz)) {
            // The length is rounded to whole samples and the bin is then derived from it, which
            // keeps the centre exact. At 48000 Hz with spacing 1, a band at 1000 Hz gets 192
            // samples and bin 4.
            const int length = static_cast<int>(c / spacing * rate / f + 0.5);
            bands.push_back({static_cast<float>(f), static_cast<float>(length * f / rate), length});
            continue;
        }
        // The first step at or past Nyquist becomes one last band exactly there. If `maxHz` stops
        // the layout earlier, no such band is added.
        if (f >= nyquist) {
            const int length = static_cast<int>(c / spacing * 2 + 0.5);
            bands.push_back({nyquist, length * 0.5f, length});
            hasNyquistBand = true;
        }
        break;
    }

    const int alignFrames = static_cast<int>(rate * 0.001f * alignMs + 0.5f);
    for (Band& band : bands) {
        const double bin = band.bin;
        // Lines up the window centres: with 864 frames of alignment, a band of 192 samples waits
        // 768. Bands longer than twice the alignment get no delay and lag behind the others.
        band.delay = std::max(0, alignFrames - band.length / 2);
        for (int m = 0; m < 3; ++m)
            band.twiddles[m] = turn(2 * pi * (bin + m - 1) / band.length);
        // Over one window length the twiddle turns by the bin count, and this cancels that turn. A
        // sample then leaves with a plain real factor, even when the bin is fractional, and the
        // same factor serves all three resonators.
        band.rotation = turn(-2 * pi * bin);
        band.dampPower = std::pow(damping, band.length);
        latency = std::max<std::size_t>(latency, band.delay + band.length);
    }
    history.resize(latency);
    normalizeGains(spacingIndex);
}

void ReferenceBank::normalizeGains(int spacingIndex) {
    constexpr float lowGains[] = {0.4496901333332062f, 0.5192940831184387f, 0.6499999761581421f,
                                  0.5726817846298218f, 0.569394588470459f,  0.24854975938796997f};
    constexpr float highGains[] = {1.019166111946106f,  1.0062363147735596f, 1.0f,
                                   1.0074186325073242f, 1.0398542881011963f, 0.638263463973999f};
    const int n = static_cast<int>(bands.size());
    const auto centre = [&](int k) { return bands[k].delay + bands[k].length / 2.0f; };
    // Runs downwards because each phase builds on the band above. Scaling waits for the second
    // loop, or the factors would compound from band to band.
    for (int k = n - 1; k >= 0; --k) {
        bands[k].gain = k == n - 1 ? 1
                                   : bands[k + 1].gain * turn(-2 * pi * bands[k].bin *
                                                              (centre(k + 1) - centre(k)) / bands[k].length);
    }
    for (int k = 0; k < n; ++k) {
        bands[k].gain =
            bands[k].gain * turn(pi * bands[k].bin) / 0.8835547722693823 * (hann ? 0.25 : 0.256289308);
        if (k < 2)
            bands[k].gain *= lowGains[spacingIndex];
        if (bands[k].centre > 8000)
            bands[k].gain *= highGains[spacingIndex];
    }
    // Weakens the Nyquist band by its distance from its neighbour in bandwidths: 0.5 gives about
    // 0.117, and from 1 upwards it stays near 0.233.
    if (n >= 2 && hasNyquistBand && spacingIndex != 5) {
        const float top = bands[n - 1].centre;
        const float x = std::max(0.0f, (top - bands[n - 2].centre) / (top / 9.265f + 24.7f));
        bands[n - 1].gain *= x > 1 ? 0.2333100140094757f : x * 0.33f * 0.707f;
    }
}

void ReferenceBank::process(std::span<const float> input) {
    // Keeps just enough old samples for the band that reaches furthest back. The constructor's
    // zeros serve as the past of the first call.
    history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(latency));
    history.insert(history.end(), input.begin(), input.end());
    const double side = hann ? 1 : 0.92328;
    for (Band& band : bands) {
        const double* const newest = history.data() + latency - band.delay;
        const double* const oldest = newest - band.length;
        const Complex enter = band.rotation / static_cast<double>(band.length);
        // Matches the decay a sample has undergone after `length` steps, so that subtracting it
        // removes the sample from the sums.
        const double leave = band.dampPower / band.length;
        if (firstCall)
            band.states.fill(enter * newest[0] - leave * oldest[0]);

        auto [below, centre, above] = band.states;
        band.outputs.resize(input.size());
        for (std::size_t j = 0; j < input.size(); ++j) {
            const Complex comb = enter * newest[j] - leave * oldest[j];
            below = times(damping * below + comb, band.twiddles[0]);
            centre = times(damping * centre + comb, band.twiddles[1]);
            above = times(damping * above + comb, band.twiddles[2]);
            // Taking the neighbouring bins from the centre tapers the window. With `side` at 1 the
            // taper is 2 - 2cos, a Hann window of peak 4, which the 0.25 in the gains offsets.
            band.outputs[j] = 2.0 * centre - side * (below + above);
        }
        // The bindings above are copies, so without this the next block would resume from old
        // states.
        band.states = {below, centre, above};
    }
    firstCall = false;
}

ReferenceMeter::ReferenceMeter(float rate) : bank(rate, 0, 2, 18, 5, 25000) {
    for (const ReferenceBank::Band& band : bank.bands) {
        const double f = band.centre;
        int i = 0;
        double fraction = 0;
        double highTerm = 0;
        // Beyond the table the last entry holds and an extra slope takes over: 22500 Hz loses a
        // further 7.8 dB. Frequencies of 20 Hz or less use entry 0.
        if (f >= 12500) {
            i = 28;
            highTerm = (f - 12500) / 10000 * -7.8;
        } else if (f > 20) {
            while (f >= isoHz[i + 1])
                ++i;
            fraction = (f - isoHz[i]) / (isoHz[i + 1] - isoHz[i]);
        }
        const double spl = splAt101Phon(i) + (splAt101Phon(i + 1) - splAt101Phon(i)) * fraction;
        const auto x = static_cast<float>(spl - 101 - highTerm);
        const auto magnitude = static_cast<float>(std::abs(band.gain));
        // The factor is ln(10) / 20, which turns decibels into amplitude. Bands that need more
        // pressure to sound equally loud weigh less.
        weights.push_back(static_cast<float>(magnitude * std::exp((5.6 - x) * 0.11512925464970228)));
    }
}

// Adds magnitudes, not powers, so two equal bands read about 6 dB above one. The floor makes
// silence read -110 dB and keeps the logarithm away from zero. `levelDb` must be at least as long
// as the input.
void ReferenceMeter::process(std::span<const float> input, std::span<float> levelDb) {
    bank.process(input);
    const float floor = std::exp(-110 * 0.115129255f);
    for (std::size_t j = 0; j < input.size(); ++j) {
        float sum = floor;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            const auto re = static_cast<float>(bank.bands[k].outputs[j].real());
            const auto im = static_cast<float>(bank.bands[k].outputs[j].imag());
            sum += std::sqrt(re * re + im * im) * weights[k];
        }
        levelDb[j] = std::log(sum) * 8.685889f;
    }
}

} // namespace support
