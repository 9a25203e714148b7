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
    lanes.stride =
        (lanes.count + sliding_q::strideMultiple - 1) / sliding_q::strideMultiple * sliding_q::strideMultiple;
    const double sideWeight = settings.windowKind == WindowKind::hann ? hannSideWeight : hammingSideWeight;
    lanes.centreWeight = 2 / sideWeight;
    for (std::size_t index = 0; index < lanes.count; ++index)
        tuneLane(index, bands()[index], sideWeight);
    latencyFrames = std::ranges::max(lanes.leavingDelay);

    history.prepare(latencyFrames, maxFrames);
    outputs.assign(2 * lanes.stride * maxFrames, 0);
}

/// A damped resonator is s := (damping s + comb) twiddle. Written as (s + comb / damping) (damping twiddle),
/// the damping moves into the coefficients and costs nothing per frame. So does the side weight.
void SlidingQ::tuneLane(std::size_t index, const Band& band, double sideWeight) {
    lanes.enteringDelay[index] = band.delayFrames;
    lanes.leavingDelay[index] = band.delayFrames + band.windowFrames;

    const auto window = static_cast<double>(band.windowFrames);
    const double combScale = sideWeight / (window * damping);
    const std::complex<double> rotation = std::polar(combScale, -2 * pi * band.bin);
    lanes.rotation.re[index] = rotation.real();
    lanes.rotation.im[index] = rotation.imag();
    lanes.dampPower[index] = std::pow(damping, window) * combScale;

    double bin = band.bin - 1.0;
    for (sliding_q::ResonatorLanes& resonator : lanes.resonators) {
        // No double is an odd multiple of pi / 2, so the cosine is never zero.
        const std::complex<double> twiddle = std::polar(damping, 2 * pi * bin / window);
        resonator.cosine[index] = twiddle.real();
        resonator.tangent[index] = twiddle.imag() / twiddle.real();
        bin += 1;
    }
}

/// The resonators start from the first value of their comb, which is zero in every delayed band.
void SlidingQ::startResonators(double firstSample) {
    for (std::size_t index = 0; index < lanes.count; ++index) {
        const double entering = lanes.enteringDelay[index] == 0 ? damping * firstSample : 0;
        for (sliding_q::ResonatorLanes& resonator : lanes.resonators) {
            resonator.state.re[index] = lanes.rotation.re[index] * entering / resonator.cosine[index];
            resonator.state.im[index] = lanes.rotation.im[index] * entering / resonator.cosine[index];
        }
    }
}

void SlidingQ::process(std::span<const double> input) {
    if (input.empty())
        return;
    if (std::exchange(firstCall, false))
        startResonators(input.front());

    const double* const oldest = history.process(input).data();
    kernels->resonate(lanes, oldest + latencyFrames, outputs.data(), input.size());
}

std::complex<double> SlidingQ::output(std::size_t band, std::size_t frame) const {
    const double* const row = outputs.data() + 2 * lanes.stride * frame;
    return {row[band], row[lanes.stride + band]};
}

void SlidingQ::sumMagnitudes(const BandWeights& weights, std::span<float> sums) const {
    kernels->sumMagnitudes(outputs.data(), lanes.stride, weights.data(), sums.data(), sums.size());
}

} // namespace halvorn
