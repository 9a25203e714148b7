/*
 * Checks the filters against formulas worked out independently in the tests. The designs are
 * compared with textbook magnitudes, polynomials and hand-computed coefficients. The resamplers
 * and the filter cascades are also measured: an impulse goes through them, and the spectrum of
 * what comes out has to match the expected response. Signals are often cut into unequal blocks and
 * objects reused, so that state lost between calls, or kept when it should be dropped, shows up as
 * an error.
 */
#include "halvorn/dsp/iir_design.h"
#include "halvorn/dsp/oversampler.h"
#include "halvorn/dsp/ring_delay.h"
#include "halvorn/dsp/undersampler.h"
#include "support/signals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>
#include <tuple>

namespace halvorn {
namespace {

using enum FilterFamily;
using enum FilterKind;
using std::numbers::pi;
using support::Signal;
using Complex = std::complex<double>;

Signal impulse(std::size_t frames, std::size_t at = 0) {
    Signal signal(frames);
    signal[at] = 1;
    return signal;
}

// The cosine form holds up to 1 and the hyperbolic one above it; for order 2 at x = 2 the result
// is 2 * 4 - 1 = 7. The callers pass only positive x, so the range below -1 is not handled.
double chebyshevPolynomial(int order, double x) {
    return x <= 1 ? std::cos(order * std::acos(x)) : std::cosh(order * std::acosh(x));
}

/// The textbook's magnitude at `omega` times the cutoff, for 1 dB of ripple or a 40 dB stopband.
double textbookMagnitude(FilterFamily family, int order, double omega) {
    if (family == butterworth)
        return 1 / std::hypot(1, std::pow(omega, order));
    // At the cutoff the polynomial is 1, which gives 1 / sqrt(1 + 9999) = 0.01, or -40 dB: the
    // cutoff is the edge of the stopband.
    if (family == chebyshev2)
        return 1 / std::hypot(1, std::sqrt(9999.0) / chebyshevPolynomial(order, 1 / omega));
    // The numerator scales the curve to a gain of exactly 1 at the cutoff, where the polynomial is
    // 1. The ripple therefore rises above 1, up to 1.122 or 1 dB, instead of dipping below it.
    const double epsilon = std::sqrt(std::pow(10, 0.1) - 1);
    return std::hypot(1, epsilon) / std::hypot(1, epsilon * chebyshevPolynomial(order, omega));
}

TEST(IirDesign, MeasuredResponsesAreTheTextbooks) {
    // Odd orders appear for chebyshev2 alone. Those of butterworth and chebyshev1 depart from the
    // textbook and are pinned in OddOrdersKeepTheirVoicing.
    const std::pair<FilterFamily, int> cases[] = {{butterworth, 2}, {butterworth, 4}, {butterworth, 8},
                                                  {chebyshev1, 2},  {chebyshev1, 6},  {chebyshev2, 1},
                                                  {chebyshev2, 2},  {chebyshev2, 5},  {chebyshev2, 6}};
    for (const auto& [family, order] : cases) {
        for (const FilterKind kind : {lowpass, highpass}) {
            BiquadCascade cascade = designFilter({kind, family, order, 6000, 1, 40}, 48000);
            Signal response = impulse(4000);
            // The cut after three frames makes the second call depend on the state that the first
            // one left.
            cascade.filter(std::span{response}.first(3));
            cascade.filter(std::span{response}.subspan(3));

            for (const double frequency : {0.002, 0.06, 0.125, 0.2, 0.49}) {
                // The bilinear transform bends the frequency axis by a tangent. The cutoff is 6000
                // / 48000 = 0.125, so 0.2 lands at 0.7265 / 0.4142 = 1.754 times the cutoff. A
                // highpass mirrors the axis, hence the reciprocal below.
                const double warped = std::tan(pi * frequency) / std::tan(pi * 0.125);
                const double expected =
                    textbookMagnitude(family, order, kind == lowpass ? warped : 1 / warped);
                SCOPED_TRACE(testing::Message() << int(family) << " order " << order << " at " << frequency);
                // First the coefficients against the textbook, then the filtered samples against
                // the coefficients, so a failure tells design from filtering. The second tolerance
                // is wider because the response is cut off at 4000 frames.
                EXPECT_NEAR(std::abs(cascadeResponse(cascade, frequency)), expected, 1e-9);
                EXPECT_NEAR(
                    std::abs(support::spectrumAt(response, frequency) - cascadeResponse(cascade, frequency)),
                    0, 1e-5);
            }
        }
    }
}

TEST(IirDesign, BesselPolesAreTheRootsOfTheBesselPolynomials) {
    const auto polynomial = [](int order, Complex s) {
        Complex previous = 1, current = s + 1.0;
        // Each step is (2n - 1) times the last polynomial plus s squared times the one before;
        // order 2 gives s^2 + 3s + 3. `exchange` computes the new value from both old ones before
        // it moves either.
        for (int n = 2; n <= order; ++n)
            previous = std::exchange(current, (2.0 * n - 1) * current + s * s * previous);
        return current;
    };
    for (int order = 2; order <= 8; ++order) {
        const RootList poles = analogPrototype(bessel, order, 0, 0).poles;
        ASSERT_EQ(poles.size(), std::size_t(order));
        for (const Complex pole : poles) {
            // Value over slope is a Newton step, which estimates how far the pole lies from the
            // true root whatever the polynomial's scale.
            const Complex slope = (polynomial(order, pole + 1e-6) - polynomial(order, pole)) / 1e-6;
            EXPECT_LT(std::abs(polynomial(order, pole) / slope), 3e-4) << order << " " << pole;
        }
        // The roots sum to -n(n + 1) / 2, which is -3 for order 2, so starting from the opposite
        // value has to end at zero. This catches a root that is listed twice in place of another,
        // which the loop above would accept.
        EXPECT_NEAR(std::abs(std::accumulate(poles.begin(), poles.end(), Complex{order * (order + 1) / 2.0})),
                    0, 1e-3);
    }
}

// The matched transform maps a pole p to exp(p * angle). The second-order poles are -1.5 ± 0.866i,
// with three decimals: at this tolerance the exact 0.8660254 would fail.
TEST(IirDesign, BesselTakesTheMatchedTransform) {
    const double angle = 2 * pi * 30 / 44100;
    const BiquadCascade low = designFilter({lowpass, bessel, 2, 30}, 44100);
    EXPECT_NEAR(low.sections[0].a1, -2 * std::exp(-1.5 * angle) * std::cos(0.866 * angle), 1e-14);
    EXPECT_NEAR(low.sections[0].a2, std::exp(-3 * angle), 1e-14);
    EXPECT_NEAR(std::abs(cascadeResponse(low, 0.5)), 0, 1e-14);

    // Here a1 is positive, so the highpass has its poles at -exp(-1.5 ± 0.866i), the lowpass
    // mirrored. At a quarter of the sample rate the prototype's poles enter unscaled.
    const BiquadCascade high = designFilter({highpass, bessel, 2, 0.25f}, 1);
    EXPECT_NEAR(high.sections[0].a1, 2 * std::exp(-1.5) * std::cos(0.866), 1e-14);
    EXPECT_NEAR(std::abs(cascadeResponse(high, 0.5)), 1, 1e-14);
    EXPECT_NEAR(std::abs(cascadeResponse(high, 0)), 0, 1e-14);
}

// The third-order Butterworth has only its complex pair, at 120 degrees, and no real pole. The
// first-order Chebyshev has its pole at minus epsilon, which is -0.765 for 2 dB. `lowpassAt`
// builds on the same prototypes, so the resampler tests depend on this as well.
TEST(IirDesign, OddOrdersKeepTheirVoicing) {
    const RootList third = analogPrototype(butterworth, 3, 0, 0).poles;
    ASSERT_EQ(third.size(), 2u);
    EXPECT_NEAR(std::arg(third[0]), 2 * pi / 3, 1e-14);

    const RootList first = analogPrototype(chebyshev1, 1, 2, 0).poles;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].real(), -std::sqrt(std::pow(10, 0.2) - 1), 1e-14);
}

TEST(IirDesign, TwoRealRootsShareASection) {
    PoleZeroSet digital{.gain = 2};
    digital.poles.append(0.5);
    digital.poles.append(-0.25);
    digital.zeros.append(-1);
    digital.zeros.append(0);
    // (z - 0.5)(z + 0.25) gives a1 = -0.25 and a2 = -0.125, and (z + 1)z gives equal b0 and b1. At
    // DC the denominator is 0.625 and the bare numerator 2, so a gain of 2 needs the factor 0.625.
    // These are exact binary fractions, so the comparison can be exact.
    const BiquadCoefficients section = polesToBiquads(digital).sections[0];
    EXPECT_EQ((std::array{section.b0, section.b1, section.b2, section.a1, section.a2}),
              (std::array{0.625, 0.625, 0.0, -0.25, -0.125}));
}

TEST(BiquadState, SumsItsTermsInTheOrderOfTheFormula) {
    // 1 - 2^53 is exact, while 1 + 2^53 is not: the older output must come last.
    BiquadState state{.y1 = 0x1p53, .y2 = -0x1p53};
    // The other order would round 1 + 2^53 to 2^53 and end at 0.
    EXPECT_EQ(state.advance({.a1 = 1, .a2 = 1}, 1), 1);
}

// Butterworth of order 1 loses its single real pole, and an unknown family has none, so both leave
// a cascade without sections that passes its input through.
TEST(IirDesign, AnEmptyPrototypeGivesAWire) {
    for (const FilterFamily family : {butterworth, FilterFamily{9}}) {
        BiquadCascade cascade = designFilter({lowpass, family, 1, 0.1f}, 1);
        EXPECT_EQ(cascade.count, 0u);
        Signal values(3);
        cascade.filterConstant(0.5f, values);
        EXPECT_EQ(values, Signal(3, 0.5f));
    }
}

TEST(IirDesign, ASettledCascadeHoldsItsValueFromTheFirstFrame) {
    for (const int order : {2, 5}) {
        BiquadCascade cascade = designFilter({lowpass, bessel, order, 30}, 44100);
        cascade.settleAt(0.903f);
        Signal values(500);
        cascade.filterConstant(0.903f, values);
        EXPECT_LT(support::largestDifference(values, Signal(500, 0.903f)), 1e-6) << order;
    }
}

TEST(IirDesign, AConstantInputGivesWhatFilteringItGivesOnceTheCascadeRests) {
    // The fifth order at 44.1 kHz keeps circling by a few units in the last place, and never rests.
    for (const auto& [order, sampleRate, restsInTheEnd] :
         {std::tuple{2, 48000.0f, true}, {5, 44100.0f, false}}) {
        BiquadCascade quick = designFilter({lowpass, bessel, order, 30}, sampleRate);
        quick.settleAt(0.25f);
        // Copied after settling, so that both cascades start from the same state.
        BiquadCascade plain = quick;
        constexpr float input = 0.903f;
        bool rested = false;
        for (int chunk = 0; chunk < 300; ++chunk) {
            float output = 0;
            // Asked before each chunk, so `rested` ends up as the answer for the last one, after
            // 299 chunks of 64 frames. The values have to be equal to the bit: any shortcut in
            // `filterConstant` must not be audible in the output.
            rested = quick.restsAt(input, output);
            Signal quickValues(64);
            quick.filterConstant(input, quickValues);
            Signal plainValues(64, input);
            plain.filter(plainValues);
            ASSERT_EQ(quickValues, plainValues) << order << " " << chunk;
        }
        EXPECT_EQ(rested, restsInTheEnd) << order;
    }
}

// An unknown kind stops the program, whereas an unknown family gives a wire. The empty pattern
// accepts any message.
TEST(IirDesignDeathTest, ImpossibleRequestsStop) {
    EXPECT_DEATH(designFilter({lowpass, bessel, 9, 0.1f}, 1), "");
    EXPECT_DEATH(designFilter({lowpass, butterworth, 10, 0.1f}, 1), "");
    EXPECT_DEATH(designFilter({FilterKind{2}, butterworth, 2, 0.1f}, 1), "");
    EXPECT_DEATH(Oversampler{}.process({}, {}, 3), "");
    EXPECT_DEATH(Undersampler{}.process({}, {}, 0), "");
}

/// What the bilinear transform makes of an all-pole prototype, with unity gain at DC.
Complex lowpassAt(double frequency, FilterFamily family, int order, double cutoff, float rippleDb = 0) {
    // The cutoff lands at s = i, where the prototype has its own. Each factor is 1 at s = 0, which
    // keeps the gain at DC at 1.
    const Complex s{0, std::tan(pi * frequency) / std::tan(pi * cutoff)};
    Complex response = 1;
    for (const Complex pole : analogPrototype(family, order, rippleDb, 0).poles)
        response *= pole / (pole - s);
    return response;
}

Complex delayAt(double frequency, double samples) {
    return std::polar(1.0, -2 * pi * frequency * samples);
}

TEST(Oversampler, HoldsEachSampleAndFiltersTheImages) {
    Oversampler oversampler;
    // One object takes the factors out of order, so a change of factor goes both up and down.
    for (const std::size_t factor : {2, 8, 1, 4}) {
        Signal response(300 * factor);
        oversampler.process(impulse(1), response, factor);
        oversampler.process(Signal(299), std::span{response}.subspan(factor), factor);

        for (const double f : {0.0, 0.03, 0.11, 0.27, 0.4}) {
            // A held sample is a box of `factor` ones. For factor 1 that leaves an expected
            // response of 1, the impulse untouched.
            Complex expected = support::spectrumAt(Signal(factor, 1), f);
            if (factor == 2)
                expected *= lowpassAt(f, chebyshev1, 2, 0.2625, 1) * lowpassAt(f, chebyshev1, 1, 0.4, 2);
            if (factor == 4)
                expected *=
                    lowpassAt(f, chebyshev1, 3, 0.13125, 0.4f) * lowpassAt(f, butterworth, 2, 0.13125);
            if (factor == 8)
                expected *=
                    lowpassAt(f, chebyshev1, 3, 0.0625, 0.125f) * lowpassAt(f, butterworth, 5, 0.0625);
            EXPECT_LT(std::abs(support::spectrumAt(response, f) - expected), 1e-5) << factor << " at " << f;
        }
        // Leaves the filters ringing, which the next factor must not hear.
        oversampler.process(impulse(1), response, factor);
    }
}

TEST(Undersampler, FiltersAveragesAndDelays) {
    Undersampler undersampler;
    for (const std::size_t factor : {2, 1, 8, 4}) {
        // The responses to an impulse at each phase interleave to the response at the high rate.
        constexpr std::size_t frames = 200;
        Signal response(frames * factor);
        for (std::size_t phase = 0; phase < factor; ++phase) {
            Signal input = impulse(frames * factor, phase), output(frames);
            undersampler.process(input, std::span{output}.first(1), factor);
            undersampler.process(std::span{input}.subspan(factor), std::span{output}.subspan(1), factor);
            for (std::size_t frame = 0; frame < frames; ++frame)
                response[frame * factor + factor - 1 - phase] = output[frame];
        }

        for (const double f : {0.0, 0.03, 0.11, 0.27}) {
            const Complex average = support::spectrumAt(Signal(factor, 1.0f / factor), f);
            // Stands for factor 1, which is a plain delay of two samples.
            Complex expected = delayAt(f, 2);
            if (factor == 2)
                expected = 0.3445081380659771 * std::pow(1.0 + delayAt(f, 1), 2) * delayAt(f, 3) /
                           (1.0 + 0.3139684953 * delayAt(f, 2) + 0.064064057 * delayAt(f, 4));
            if (factor == 4)
                expected = lowpassAt(f, butterworth, 3, 0.125) * average * delayAt(f, 4);
            if (factor == 8)
                expected = lowpassAt(f, butterworth, 4, 0.0625) * average;
            EXPECT_LT(std::abs(support::spectrumAt(response, f) - expected), 1e-5) << factor << " at " << f;
        }
        Signal ringing(factor, 1);
        // Leaves the filters ringing for the next factor; `response` only serves as scratch space
        // here.
        undersampler.process(ringing, std::span{response}.first(1), factor);
    }
}

TEST(RingDelay, DelaysBlocksOfAnyLengthAcrossTheWrap) {
    RingDelay<int> ring;
    for (const int delay : {100, 0, 9, 25}) {
        // Preparing again has to clear the ring, since each delay expects zeros first. Blocks run
        // from 0 to 7 items, up to the length given here.
        ring.prepare(delay, 7);
        int next = 1;
        for (std::size_t round = 0; round < 100; ++round) {
            std::vector<int> block(round % 8);
            std::iota(block.begin(), block.end(), next);
            for (const int item : ring.process(block))
                ASSERT_EQ(item, std::max(0, next++ - delay));
        }
    }
}

} // namespace
} // namespace halvorn
