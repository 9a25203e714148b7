/// Raises the sample rate of one channel by a factor of 1, 2, 4 or 8: sample and hold, then two
/// lowpasses against the images.
///
/// Allocates nothing; use it from one thread at a time.
#pragma once

#include "halvorn/dsp/biquad_cascade.h"

#include <array>
#include <cstddef>
#include <span>

namespace halvorn {

/// The largest factor of `Oversampler` and `Undersampler`.
inline constexpr std::size_t maxOversampling = 8;

class Oversampler {
public:
    /// Writes `factor` samples to `output` for each sample of `input`. A change of factor starts the
    /// filters from rest; an unsupported factor is fatal.
    void process(std::span<const float> input, std::span<float> output, std::size_t factor);

private:
    std::size_t currentFactor = 1;
    std::array<BiquadCascade, 2> imageFilters;
};

} // namespace halvorn
