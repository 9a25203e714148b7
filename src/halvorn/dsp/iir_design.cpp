/*
 * A design passes through three stages: an analog prototype, its poles and zeros moved to the
 * z-plane, and second-order sections built from successive pairs of roots. The gain is settled
 * last, by measuring the response of the unscaled cascade at one frequency. Root order matters
 * throughout, since pairing goes purely by position.
 */
#include "halvorn/dsp/iir_design.h"

#include "zandrel/core/fatal.h"

#include <cmath>
#include <numbers>

namespace halvorn {
namespace {

using Root = RootList::Root;
using std::numbers::pi;

/// The map from the s-plane to the z-plane. A highpass is a lowpass mirrored about the imaginary axis.
struct PlaneMap {
    bool matched;
    double frequencyScale;
    double mirror;

    Root operator()(Root s) const {
        // A zero at infinity lands on -1, the Nyquist frequency, for a lowpass and on 1, DC, for a
        // highpass. It has to be caught before the arithmetic below, which needs finite roots.
        if (s == RootList::atInfinity)
            return -mirror;
        const Root scaled = s * frequencyScale;
        // In the bilinear case with a lowpass cutoff at a quarter of the sample rate, the scale is
        // tan(pi / 4) = 1, so a pole at s = -1 moves to z = 0.
        return mirror * (matched ? std::exp(scaled) : (1.0 + scaled) / (1.0 - scaled));
    }
};

PlaneMap planeMapFor(const IIRDesign& design, double sampleRate) {
    const bool matched = design.family == FilterFamily::bessel;
    const double halfAngle = pi * (design.cutoffHz / sampleRate);
    switch (design.kind) {
    // The bilinear transform bends the frequency axis, and the tangent makes up for that at the
    // cutoff. The exponential does not bend it, so it takes the plain angle in radians per sample.
    case FilterKind::lowpass: return {matched, matched ? 2 * halfAngle : std::tan(halfAngle), 1};
    case FilterKind::highpass: return {matched, 1 / std::tan(halfAngle), -1};
    }
    zandrel::fatal("unknown filter kind");
}

/// The polynomial 1 + first z^-1 + second z^-2.
struct Quadratic {
    double first;
    double second;
};

/// The polynomial of the root at `index` and of the one after it, if there is one.
Quadratic expandRoots(const RootList& roots, std::size_t index) {
    const Root root = roots[index];
    if (index + 1 == roots.size())
        return {-root.real(), 0};
    // Takes the next root to be the conjugate without looking at it, so a complex pair must start
    // at an even index. The pair 0.5 ± 0.5i gives -1 and 0.5.
    if (root.imag() != 0)
        return {-2 * root.real(), std::norm(root)};
    const double other = roots[index + 1].real();
    return {-(root.real() + other), root.real() * other};
}

} // namespace

BiquadCascade designFilter(const IIRDesign& design, double sampleRate) {
    const PoleZeroSet analog =
        analogPrototype(design.family, design.order, design.rippleDb, design.stopbandDb);
    return polesToBiquads(digitizePrototype(analog, design, sampleRate));
}

PoleZeroSet digitizePrototype(const PoleZeroSet& analog, const IIRDesign& design, double sampleRate) {
    const PlaneMap toZPlane = planeMapFor(design, sampleRate);
    PoleZeroSet digital;
    for (const Root pole : analog.poles)
        digital.poles.append(toZPlane(pole));
    for (const Root zero : analog.zeros)
        digital.zeros.append(toZPlane(zero));
    // Pairing reads zeros at the same indices as poles, so the two lists must be equally long.
    while (digital.zeros.size() < digital.poles.size())
        digital.zeros.append(toZPlane(RootList::atInfinity));

    digital.gain = analog.gain;
    // Mirroring z turns the spectrum round: a prototype normalized at DC is normalized at Nyquist
    // as a highpass.
    digital.normalizingFrequency =
        design.kind == FilterKind::highpass ? pi - analog.normalizingFrequency : analog.normalizingFrequency;
    return digital;
}

BiquadCascade polesToBiquads(const PoleZeroSet& digital) {
    BiquadCascade cascade;
    // Five poles make three sections, the last of first order. The cascade's capacity of 4
    // sections limits a set to 8 poles.
    for (std::size_t index = 0; index < digital.poles.size(); index += 2) {
        const auto [b1, b2] = expandRoots(digital.zeros, index);
        const auto [a1, a2] = expandRoots(digital.poles, index);
        cascade.sections[cascade.count++] = {1, b1, b2, a1, a2};
    }

    if (cascade.count > 0) {
        const double frequency = digital.normalizingFrequency / (2 * pi);
        // Measured while the sections are still unscaled; the first section then carries the whole
        // correction.
        const double scale = digital.gain / std::abs(cascadeResponse(cascade, frequency));
        BiquadCoefficients& first = cascade.sections.front();
        first.b0 *= scale;
        first.b1 *= scale;
        first.b2 *= scale;
    }
    return cascade;
}

} // namespace halvorn
