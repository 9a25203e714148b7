#include "halvorn/dsp/sliding_q.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace halvorn {
namespace {

using std::numbers::pi;

static_assert(sliding_q::maxLanes == BandLayout::maxBands);

/// Lets rounding errors die away, which would otherwise circle in the resonators for ever.
constexpr double damping = 1 - 0x1p-24;

constexpr double hannSideWeight = 1;
constexpr double hammingSideWeight = 0.92328;

} // namespace

SlidingQ::SlidingQ(zandrel::InstructionSet instructionSet)
    : kernels(instructionSet == zandrel::InstructionSet::avx2 ? &sliding_q::avx2Kernels
                                                              : &sliding_q::sse2Kernels) {}

void SlidingQ::prepare(float sampleRate, std::size_t maxFrames, const BandSettings& settings) {
    layout = layoutBands(sampleRate, settings);
    firstCall = true;
    latencyFrames = 0;
    lanes = {};
    lanes.count = bands().size();
    lanes.stride =
        (lanes.count + sliding_q::strideMultiple - 1) / sliding_q::strideMultiple * sliding_q::strideMultiple;
    lanes.sideWeight = settings.windowKind == WindowKind::hann ? hannSideWeight : hammingSideWeight;
    for (std::size_t index = 0; index < lanes.count; ++index) {
        const Band& band = bands()[index];
        tuneLane(index, band);
        latencyFrames = std::max(latencyFrames, band.delayFrames + band.windowFrames);
    }

    history.prepare(latencyFrames, maxFrames);
    outputs.assign(2 * lanes.stride * maxFrames, 0);
}

/// A resonator is s := (damping s + comb) twiddle. Written as (s + comb / damping) (damping twiddle),
/// the damping moves into the coefficients and costs nothing per frame.
void SlidingQ::tuneLane(std::size_t index, const Band& band) {
    const auto window = static_cast<double>(band.windowFrames);
    const double combScale = 1 / (window * damping);
    const std::complex<double> rotation = std::polar(combScale, -2 * pi * band.bin);
    lanes.rotation.re[index] = rotation.real();
    lanes.rotation.im[index] = rotation.imag();
    lanes.dampPower[index] = std::pow(damping, window) * combScale;

    double bin = band.bin - 1.0;
    for (sliding_q::ComplexLanes& twiddles : lanes.twiddles) {
        const std::complex<double> twiddle = std::polar(damping, 2 * pi * bin / window);
        twiddles.re[index] = twiddle.real();
        twiddles.im[index] = twiddle.imag();
        bin += 1;
    }
}

/// The resonators start from the first value of their comb. No sample has left the window yet.
void SlidingQ::startResonators(std::size_t index) {
    const double sample = damping * *lanes.entering[index];
    for (sliding_q::ComplexLanes& states : lanes.states) {
        states.re[index] = lanes.rotation.re[index] * sample;
        states.im[index] = lanes.rotation.im[index] * sample;
    }
}

void SlidingQ::process(std::span<const double> input) {
    if (input.empty())
        return;

    history.write(input);
    for (std::size_t index = 0; index < lanes.stride; ++index) {
        // Spare lanes read the last band's samples, and their zero coefficients keep them silent.
        const Band& band = bands()[std::min(index, lanes.count - 1)];
        lanes.entering[index] = history.tap(band.delayFrames, input.size()).data();
        lanes.leaving[index] = lanes.entering[index] - band.windowFrames;
        if (firstCall)
            startResonators(index);
    }
    firstCall = false;
    kernels->resonate(lanes, outputs.data(), input.size());
}

std::complex<double> SlidingQ::output(std::size_t band, std::size_t frame) const {
    const double* const row = outputs.data() + 2 * lanes.stride * frame;
    return {row[band], row[lanes.stride + band]};
}

void SlidingQ::sumMagnitudes(const BandWeights& weights, std::span<float> sums) const {
    kernels->sumMagnitudes(outputs.data(), lanes.stride, weights.data(), sums.data(), sums.size());
}

} // namespace halvorn
