/// Designs digital lowpasses and highpasses from the analog prototypes.
///
/// Pure computation that allocates nothing, so the audio thread may use it.
#pragma once

#include "halvorn/dsp/analog_prototype.h"
#include "halvorn/dsp/biquad_cascade.h"

#include <limits>

namespace halvorn {

enum class FilterKind { lowpass, highpass };

struct IIRDesign {
    FilterKind kind = FilterKind::lowpass;
    FilterFamily family = FilterFamily::butterworth;
    int order = 0;
    float cutoffHz = 0;                                         ///< In the unit of the sample rate.
    float rippleDb = std::numeric_limits<float>::quiet_NaN();   ///< For Chebyshev I.
    float stopbandDb = std::numeric_limits<float>::quiet_NaN(); ///< For Chebyshev II.
};

/// A cascade at rest, with unity gain at DC (lowpass) or at the Nyquist frequency (highpass).
BiquadCascade designFilter(const IIRDesign& design, double sampleRate);

/// Moves a prototype to the z-plane, with as many zeros as poles. Bessel takes the matched
/// z-transform, which keeps its even delay; the other families take the bilinear transform.
PoleZeroSet digitizePrototype(const PoleZeroSet& analog, const IIRDesign& design, double sampleRate);

/// Pairs the roots into sections at rest, scaled to the set's gain at its normalizing frequency.
BiquadCascade polesToBiquads(const PoleZeroSet& digital);

} // namespace halvorn
