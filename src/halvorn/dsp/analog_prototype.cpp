/*
 * Computes lowpass prototypes from closed formulas or, for Bessel, from a table. analogPrototype
 * picks one builder per family, which fills an empty PoleZeroSet through RootList and leaves the
 * gain and normalizing frequency at their defaults. Builders append the conjugate pairs first and
 * a lone real root last, the order RootList promises. The Chebyshev builders add a zero for each
 * pole, at infinity if need be; the other two leave the zeros empty.
 */
#include "halvorn/dsp/analog_prototype.h"

#include "zandrel/core/fatal.h"

#include <cmath>
#include <numbers>

namespace halvorn {
namespace {

using Root = RootList::Root;
using std::numbers::pi;

constexpr int minBesselOrder = 2;
constexpr int maxBesselOrder = 8;

/// For each order, the upper pole of every conjugate pair, then the real pole if there is one.
constexpr std::array<std::array<Root, 4>, maxBesselOrder - minBesselOrder + 1> besselPoles{{
    {{{-1.5, 0.866}}},
    {{{-1.839, 1.7543}, {-2.3222, 0}}},
    {{{-2.1039, 2.6575}, {-2.8961, 0.8672}}},
    {{{-2.3247, 3.571}, {-3.352, 1.7427}, {-3.6467, 0}}},
    {{{-2.5158, 4.4927}, {-3.7357, 2.6263}, {-4.2484, 0.8675}}},
    {{{-2.6857, 5.4206}, {-4.0701, 3.5173}, {-4.7584, 1.7393}, {-4.9716, 0}}},
    {{{-2.8388, 6.354}, {-4.3683, 4.4146}, {-5.2049, 2.6162}, {-5.5878, 0.8676}}},
}};

PoleZeroSet butterworth(int order) {
    PoleZeroSet prototype;
    // The angles lie between pi/2 and pi, so these are upper poles in the left half-plane. Order 4
    // gives 5 pi/8 and 7 pi/8.
    for (int k = 1; k <= order / 2; ++k)
        prototype.poles.appendWithConjugate(std::polar(1.0, (2 * k + order - 1) * pi / (2 * order)));
    return prototype;
}

PoleZeroSet bessel(int order) {
    if (order < minBesselOrder || order > maxBesselOrder)
        zandrel::fatal("no Bessel filter of this order");

    // Order 5 reads row 3: two pairs, then the real pole at index 2. The check above keeps the
    // index inside the table.
    const auto& poles = besselPoles[static_cast<std::size_t>(order - minBesselOrder)];
    const auto pairs = static_cast<std::size_t>(order / 2);
    PoleZeroSet prototype;
    for (std::size_t pair = 0; pair < pairs; ++pair)
        prototype.poles.appendWithConjugate(poles[pair]);
    if (order % 2 == 1)
        prototype.poles.append(poles[pairs]);
    return prototype;
}

double rippleFactor(double decibels) {
    return std::sqrt(std::pow(10.0, decibels / 10) - 1);
}

/// A pole on the Chebyshev ellipse, whose half axes are sinh(v) and cosh(v).
Root ellipsePole(int pair, int order, double v) {
    // For pairs below order / 2 the angle is negative, so this is the lower pole of the pair.
    // Order 4 gives -3 pi/8 and -pi/8.
    const double angle = (2 * pair + 1 - order) * pi / (2 * order);
    return {-std::sinh(v) * std::cos(angle), std::cosh(v) * std::sin(angle)};
}

void appendRealPoleIfOdd(PoleZeroSet& prototype, int order, double v) {
    if (order % 2 == 1) {
        // This is the reciprocal of the ellipse's own real pole, -sinh(v), in line with the
        // inverted pairs of Chebyshev II. Call it after the pairs, so that the real root comes
        // last.
        prototype.poles.append(-1 / std::sinh(v));
        prototype.zeros.append(RootList::atInfinity);
    }
}

PoleZeroSet chebyshev1(int order, double rippleDb) {
    const double v = std::asinh(1 / rippleFactor(rippleDb)) / order;
    PoleZeroSet prototype;
    for (int pair = 0; pair < order / 2; ++pair) {
        prototype.poles.appendWithConjugate(ellipsePole(pair, order, v));
        prototype.zeros.appendWithConjugate(RootList::atInfinity);
    }
    appendRealPoleIfOdd(prototype, order, v);
    return prototype;
}

PoleZeroSet chebyshev2(int order, double stopbandDb) {
    // The ripple factor of Chebyshev II is the reciprocal of this value, so no division is needed
    // as in chebyshev1.
    const double v = std::asinh(rippleFactor(stopbandDb)) / order;
    PoleZeroSet prototype;
    for (int pair = 0; pair < order / 2; ++pair) {
        const Root pole = ellipsePole(pair, order, v);
        // std::norm is the squared magnitude, so this equals 1 / conj(pole): the pole inverted, on
        // the same side of the real axis.
        prototype.poles.appendWithConjugate(pole / std::norm(pole));
        // Order 4 puts zeros at 1.082 and 2.613 on the imaginary axis. At odd orders the middle
        // cosine would be zero; the loop stops before it and the call below adds that zero at
        // infinity.
        prototype.zeros.appendWithConjugate({0, 1 / std::cos((2 * pair + 1) * pi / (2 * order))});
    }
    appendRealPoleIfOdd(prototype, order, v);
    return prototype;
}

} // namespace

void RootList::append(Root root) {
    if (count == capacity)
        zandrel::fatal("filter order too high");
    roots[count++] = root;
}

void RootList::appendWithConjugate(Root root) {
    // Takes two places even for a real root, so a real pole that stands alone goes through append.
    append(root);
    append(std::conj(root));
}

PoleZeroSet analogPrototype(FilterFamily family, int order, float rippleDb, float stopbandDb) {
    switch (family) {
    case FilterFamily::butterworth: return butterworth(order);
    case FilterFamily::bessel: return bessel(order);
    case FilterFamily::chebyshev1: return chebyshev1(order, rippleDb);
    case FilterFamily::chebyshev2: return chebyshev2(order, stopbandDb);
    }
    // Reached only if family holds none of the enumerators; the result then has no roots.
    return {};
}

} // namespace halvorn
