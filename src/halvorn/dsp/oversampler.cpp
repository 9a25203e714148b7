/*
 * Each input sample is repeated `factor` times, and two lowpass cascades then smooth the steps in
 * place at the raised rate. The cascades keep their state between calls, so successive blocks join
 * up as one signal.
 */
#include "halvorn/dsp/oversampler.h"

#include "halvorn/dsp/iir_design.h"
#include "zandrel/core/fatal.h"

#include <algorithm>

namespace halvorn {
namespace {

// Cutoffs are fractions of the raised rate.

BiquadCascade chebyshev(int order, float rippleDb, float cutoff) {
    return designFilter({FilterKind::lowpass, FilterFamily::chebyshev1, order, cutoff, rippleDb}, 1);
}

BiquadCascade butterworth(int order, float cutoff) {
    return designFilter({FilterKind::lowpass, FilterFamily::butterworth, order, cutoff}, 1);
}

std::array<BiquadCascade, 2> designImageFilters(std::size_t factor) {
    switch (factor) {
    case 1: return {};
    // The input's own Nyquist frequency is 0.5 / factor here, so 0.2625 lies 5% above it.
    case 2: return {chebyshev(2, 1, 0.2625f), chebyshev(1, 2, 0.4f)};
    case 4: return {chebyshev(3, 0.4f, 0.13125f), butterworth(2, 0.13125f)};
    case 8: return {chebyshev(3, 0.125f, 0.0625f), butterworth(5, 0.0625f)};
    default: zandrel::fatal("unsupported oversampling factor");
    }
}

} // namespace

void Oversampler::process(std::span<const float> input, std::span<float> output, std::size_t factor) {
    if (factor != currentFactor) {
        // Replacing the cascades also clears their states.
        imageFilters = designImageFilters(factor);
        currentFactor = factor;
    }
    if (factor == 1) {
        std::ranges::copy(input, output.begin());
        return;
    }

    // `output` needs room for `factor` times the input and must not overlap it: the first held
    // group would overwrite samples not yet read.
    for (std::size_t frame = 0; frame < input.size(); ++frame)
        std::ranges::fill(output.subspan(frame * factor, factor), input[frame]);
    for (BiquadCascade& cascade : imageFilters)
        cascade.filter(output.first(input.size() * factor));
}

} // namespace halvorn
