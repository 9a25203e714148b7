/// The kernels of `SlidingQ`, written once over a `Simd` type that names the vectors of an
/// instruction set and the few operations that arithmetic operators do not cover.
#pragma once

#include "halvorn/dsp/sliding_q_kernels.h"

#include <cstddef>

namespace halvorn::sliding_q {

/// One resonator for each lane of a vector, held in registers while a block runs.
template <typename Simd>
struct Resonator {
    using Doubles = typename Simd::Doubles;

    Resonator(const ResonatorLanes& from, std::size_t lane)
        : cosine(Simd::load(from.cosine + lane)), tangent(Simd::load(from.tangent + lane)),
          re(Simd::load(from.state.re + lane)), im(Simd::load(from.state.im + lane)) {}

    void advance(Doubles combRe, Doubles combIm) {
        const Doubles drivenRe = Simd::plusProduct(combRe, cosine, re);
        const Doubles drivenIm = Simd::plusProduct(combIm, cosine, im);
        re = Simd::minusProduct(drivenRe, tangent, drivenIm);
        im = Simd::plusProduct(drivenIm, tangent, drivenRe);
    }

    void saveTo(ResonatorLanes& to, std::size_t lane) const {
        Simd::store(to.state.re + lane, re);
        Simd::store(to.state.im + lane, im);
    }

    Doubles cosine, tangent, re, im;
};

template <typename Simd>
void resonate(Lanes& lanes, const double* input, double* outputs, std::size_t frames) {
    const std::size_t stride = lanes.stride;
    for (std::size_t lane = 0; lane < lanes.count; lane += Simd::doubleLanes) {
        const typename Simd::Gather entering{input, lanes.enteringDelay + lane};
        const typename Simd::Gather leaving{input, lanes.leavingDelay + lane};
        const auto rotationRe = Simd::load(lanes.rotation.re + lane);
        const auto rotationIm = Simd::load(lanes.rotation.im + lane);
        const auto dampPower = Simd::load(lanes.dampPower + lane);
        Resonator<Simd> below{lanes.resonators[0], lane};
        Resonator<Simd> centre{lanes.resonators[1], lane};
        Resonator<Simd> above{lanes.resonators[2], lane};

        const auto centreWeight = lanes.centreWeight * centre.cosine;
        const auto window = [&](auto belowState, auto centreState, auto aboveState) {
            const auto partial = Simd::minusProduct(centreWeight * centreState, below.cosine, belowState);
            return Simd::minusProduct(partial, above.cosine, aboveState);
        };

        double* row = outputs + lane;
        for (std::size_t frame = 0; frame < frames; ++frame, row += 2 * stride) {
            const auto sample = entering[frame];
            const auto combRe = Simd::minusProduct(rotationRe * sample, dampPower, leaving[frame]);
            const auto combIm = rotationIm * sample;
            below.advance(combRe, combIm);
            centre.advance(combRe, combIm);
            above.advance(combRe, combIm);
            Simd::store(row, window(below.re, centre.re, above.re));
            Simd::store(row + stride, window(below.im, centre.im, above.im));
        }

        below.saveTo(lanes.resonators[0], lane);
        centre.saveTo(lanes.resonators[1], lane);
        above.saveTo(lanes.resonators[2], lane);
    }
}

template <typename Simd>
void sumMagnitudes(const double* outputs, std::size_t stride, const float* weights, float* sums,
                   std::size_t frames) {
    const double* row = outputs;
    for (std::size_t frame = 0; frame < frames; ++frame, row += 2 * stride) {
        const auto power = [row, stride](std::size_t lane) {
            const auto re = Simd::load(row + lane);
            const auto im = Simd::load(row + stride + lane);
            return Simd::plusProduct(re * re, im, im);
        };
        // Square roots are the costly step, and twice as many fit a vector in single precision.
        typename Simd::Floats sum{};
        for (std::size_t lane = 0; lane < stride; lane += 2 * Simd::doubleLanes)
            sum += Simd::sqrt(Simd::narrow(power(lane), power(lane + Simd::doubleLanes))) *
                   Simd::load(weights + lane);
        sums[frame] = Simd::total(sum);
    }
}

} // namespace halvorn::sliding_q
