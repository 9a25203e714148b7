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

    Resonator(const ComplexLanes& twiddles, const ComplexLanes& states, std::size_t lane)
        : twiddleRe(Simd::load(twiddles.re + lane)), twiddleIm(Simd::load(twiddles.im + lane)),
          re(Simd::load(states.re + lane)), im(Simd::load(states.im + lane)) {}

    void advance(Doubles combRe, Doubles combIm) {
        const Doubles drivenRe = re + combRe;
        const Doubles drivenIm = im + combIm;
        re = Simd::mulSub(drivenRe, twiddleRe, drivenIm * twiddleIm);
        im = Simd::mulAdd(drivenRe, twiddleIm, drivenIm * twiddleRe);
    }

    void saveTo(ComplexLanes& states, std::size_t lane) const {
        Simd::store(states.re + lane, re);
        Simd::store(states.im + lane, im);
    }

    Doubles twiddleRe, twiddleIm, re, im;
};

template <typename Simd>
void resonate(Lanes& lanes, const double* input, double* outputs, std::size_t frames) {
    const std::size_t stride = lanes.stride;
    const auto centreWeight = Simd::broadcast(lanes.centreWeight);
    for (std::size_t lane = 0; lane < lanes.count; lane += Simd::doubleLanes) {
        const typename Simd::Gather entering{input, lanes.enteringDelay + lane};
        const typename Simd::Gather leaving{input, lanes.leavingDelay + lane};
        const auto rotationRe = Simd::load(lanes.rotation.re + lane);
        const auto rotationIm = Simd::load(lanes.rotation.im + lane);
        const auto dampPower = Simd::load(lanes.dampPower + lane);
        Resonator<Simd> below{lanes.twiddles[0], lanes.states[0], lane};
        Resonator<Simd> centre{lanes.twiddles[1], lanes.states[1], lane};
        Resonator<Simd> above{lanes.twiddles[2], lanes.states[2], lane};

        double* row = outputs + lane;
        for (std::size_t frame = 0; frame < frames; ++frame, row += 2 * stride) {
            const auto sample = entering[frame];
            const auto combRe = Simd::mulSub(rotationRe, sample, dampPower * leaving[frame]);
            const auto combIm = rotationIm * sample;
            below.advance(combRe, combIm);
            centre.advance(combRe, combIm);
            above.advance(combRe, combIm);
            Simd::store(row, Simd::mulSub(centreWeight, centre.re, below.re + above.re));
            Simd::store(row + stride, Simd::mulSub(centreWeight, centre.im, below.im + above.im));
        }

        below.saveTo(lanes.states[0], lane);
        centre.saveTo(lanes.states[1], lane);
        above.saveTo(lanes.states[2], lane);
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
            return Simd::mulAdd(re, re, im * im);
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
