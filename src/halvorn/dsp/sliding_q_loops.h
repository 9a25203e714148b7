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

/// Runs the vector of bands that begins at `lane`, and calls `take(frame, re, im)` with its outputs.
template <typename Simd, typename Take>
void resonate(Lanes& lanes, std::size_t lane, const double* input, std::size_t frames, Take take) {
    using Doubles = typename Simd::Doubles;
    const typename Simd::Gather entering{input, lanes.enteringDelay + lane};
    const typename Simd::Gather leaving{input, lanes.leavingDelay + lane};
    const auto rotationRe = Simd::load(lanes.rotation.re + lane);
    const auto rotationIm = Simd::load(lanes.rotation.im + lane);
    const auto dampPower = Simd::load(lanes.dampPower + lane);
    const auto belowWeight = Simd::load(lanes.belowWeight + lane);
    const auto aboveWeight = Simd::load(lanes.aboveWeight + lane);
    Resonator<Simd> below{lanes.below, lane};
    Resonator<Simd> centre{lanes.centre, lane};
    Resonator<Simd> above{lanes.above, lane};

    const auto window = [&](auto belowState, auto centreState, auto aboveState) {
        return Simd::minusProduct(Simd::minusProduct(centreState, belowWeight, belowState), aboveWeight,
                                  aboveState);
    };
    const auto advance = [&](std::size_t frame, Doubles sample, Doubles left) {
        const auto combRe = Simd::minusProduct(rotationRe * sample, dampPower, left);
        const auto combIm = rotationIm * sample;
        below.advance(combRe, combIm);
        centre.advance(combRe, combIm);
        above.advance(combRe, combIm);
        take(frame, window(below.re, centre.re, above.re), window(below.im, centre.im, above.im));
    };
    // Whole blocks of frames are read a row at a time from each lane, and turned into columns.
    constexpr std::size_t block = Simd::doubleLanes;
    std::size_t frame = 0;
    for (; frame + block <= frames; frame += block) {
        Doubles samples[block];
        Doubles leftSamples[block];
        entering.block(frame, samples);
        leaving.block(frame, leftSamples);
        for (std::size_t offset = 0; offset < block; ++offset)
            advance(frame + offset, samples[offset], leftSamples[offset]);
    }
    for (; frame < frames; ++frame)
        advance(frame, entering[frame], leaving[frame]);

    below.saveTo(lanes.below, lane);
    centre.saveTo(lanes.centre, lane);
    above.saveTo(lanes.above, lane);
}

template <typename Simd>
void writeOutputs(Lanes& lanes, const double* input, std::size_t frames, ComplexLanes* outputs) {
    for (std::size_t lane = 0; lane < lanes.count; lane += Simd::doubleLanes) {
        resonate<Simd>(lanes, lane, input, frames, [=](std::size_t frame, auto re, auto im) {
            Simd::store(outputs[frame].re + lane, re);
            Simd::store(outputs[frame].im + lane, im);
        });
    }
}

/// The square roots have a pass of their own, in single precision, where a vector holds two frames.
template <typename Simd>
void sumMagnitudes(Lanes& lanes, const double* input, std::size_t frames, const double* weights,
                   float* sums) {
    constexpr std::size_t width = Simd::doubleLanes;
    alignas(typename Simd::Floats) float powers[maxSummedFrames * width]{};
    alignas(typename Simd::Floats) float laneSums[maxSummedFrames * width]{};

    for (std::size_t lane = 0; lane < lanes.count; lane += width) {
        resonate<Simd>(lanes, lane, input, frames, [&](std::size_t frame, auto re, auto im) {
            Simd::storeNarrowed(powers + frame * width, Simd::plusProduct(re * re, im, im));
        });
        const auto weight = Simd::narrowTwice(Simd::load(weights + lane));
        for (std::size_t at = 0; at < frames * width; at += 2 * width)
            Simd::store(laneSums + at,
                        Simd::load(laneSums + at) + weight * Simd::sqrt(Simd::load(powers + at)));
    }

    for (std::size_t frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (std::size_t lane = 0; lane < width; ++lane)
            sum += laneSums[frame * width + lane];
        sums[frame] = sum;
    }
}

} // namespace halvorn::sliding_q
