#include "halvorn/dsp/sliding_q.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace halvorn {
namespace {

using std::numbers::pi;

static_assert(sliding_q::maxLanes == BandLayout::maxBands);

/// Lets rounding errors die away, which would otherwise circle in the resonators for ever.
constexpr double damping = 1 - 0x1p-24;

// A window is twice the centre bin, less this much of each neighbour.
constexpr double centreWeight = 2;
constexpr double hannSideWeight = 1;
constexpr double hammingSideWeight = 0.92328;

} // namespace

SlidingQ::SlidingQ(zandrel::InstructionSet instructionSet)
    : kernels(instructionSet == zandrel::InstructionSet::avx2 ? &sliding_q::avx2Kernels
                                                              : &sliding_q::sse2Kernels) {}

void SlidingQ::prepare(float sampleRate, std::size_t maxFrames, const BandSettings& settings) {
    layout = layoutBands(sampleRate, settings);
    firstCall = true;
    lanes = {};
    lanes.count = bands().size();
    const double sideWeight = settings.windowKind == WindowKind::hann ? hannSideWeight : hammingSideWeight;
    for (std::size_t index = 0; index < lanes.count; ++index)
        tuneLane(index, bands()[index], sideWeight);
    latencyFrames = std::ranges::max(lanes.leavingDelay);

    history.prepare(latencyFrames, maxFrames);
    outputs.assign(maxFrames, {});
}

/// A damped resonator is s := (damping s + comb) twiddle. Written as (s + comb / damping) (damping twiddle),
/// the damping moves into the coefficients and costs nothing per frame. So does the weight of the centre
/// bin: the comb is scaled so that the centre's state, as it is kept, already carries it.
void SlidingQ::tuneLane(std::size_t index, const Band& band, double sideWeight) {
    const auto window = static_cast<double>(band.windowFrames);
    const auto tune = [&](sliding_q::ResonatorLanes& resonator, double bin) {
        // No double is an odd multiple of pi / 2, so the cosine is never zero.
        const std::complex<double> twiddle = std::polar(damping, 2 * pi * bin / window);
        resonator.cosine[index] = twiddle.real();
        resonator.tangent[index] = twiddle.imag() / twiddle.real();
    };
    tune(lanes.below, band.bin - 1.0);
    tune(lanes.centre, band.bin);
    tune(lanes.above, band.bin + 1.0);

    const double stateScale = centreWeight * lanes.centre.cosine[index];
    lanes.belowWeight[index] = sideWeight * lanes.below.cosine[index] / stateScale;
    lanes.aboveWeight[index] = sideWeight * lanes.above.cosine[index] / stateScale;

    const double combScale = stateScale / (window * damping);
    const std::complex<double> rotation = combScale * std::polar(1.0, -2 * pi * band.bin);
    lanes.rotation.re[index] = rotation.real();
    lanes.rotation.im[index] = rotation.imag();
    lanes.dampPower[index] = combScale * std::pow(damping, window);
    lanes.enteringDelay[index] = band.delayFrames;
    lanes.leavingDelay[index] = band.delayFrames + band.windowFrames;
}

/// The resonators start from the first value of their comb, which is zero in every delayed band.
void SlidingQ::startResonators(double firstSample) {
    for (std::size_t index = 0; index < lanes.count; ++index) {
        const double entering = lanes.enteringDelay[index] == 0 ? damping * firstSample : 0;
        for (sliding_q::ResonatorLanes* resonator : {&lanes.below, &lanes.centre, &lanes.above}) {
            resonator->state.re[index] = lanes.rotation.re[index] * entering / resonator->cosine[index];
            resonator->state.im[index] = lanes.rotation.im[index] * entering / resonator->cosine[index];
        }
    }
}

/// Returns the input's place in the history, where the past lies before it.
const double* SlidingQ::takeIn(std::span<const double> input) {
    if (!input.empty() && std::exchange(firstCall, false))
        startResonators(input.front());
    return history.process(input).data() + latencyFrames;
}

void SlidingQ::process(std::span<const double> input) {
    kernels->writeOutputs(lanes, takeIn(input), input.size(), outputs.data());
}

std::complex<double> SlidingQ::output(std::size_t band, std::size_t frame) const {
    return {outputs[frame].re[band], outputs[frame].im[band]};
}

void SlidingQ::sumMagnitudes(std::span<const double> input, const BandWeights& weights,
                             std::span<float> sums) {
    kernels->sumMagnitudes(lanes, takeIn(input), input.size(), weights.data(), sums.data());
}

} // namespace halvorn
