/*
 * Maps a time to a control position and back through a logarithm shifted by the offset, so that 0
 * ms has a finite position, 0.
 */
#include "quorvane/model/timing_parameter.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

TimingParameter::TimingParameter(int position, std::string_view name, TimingRange range, double initialMs)
    : FloatParameter{position,
                     name,
                     "ms",
                     {.min = 0, .max = range.maxMs, .initial = initialMs},
                     /*shownDecimals=*/1},
      offset{range.offsetMs}, logSpan{std::log((range.maxMs + offset) / offset)} {}

double TimingParameter::plainToNormalized(double plain) const {
    return std::min(std::log((std::max(plain, 0.0) + offset) / offset) / logSpan, 1.0);
}

double TimingParameter::normalizedToPlain(double normalized) const {
    // For the attack range, 200 ms with offset 1, position 0.5 gives sqrt(201) - 1, about 13.2 ms.
    return std::clamp(offset * std::exp(logSpan * normalized) - offset, plainMin(), plainMax());
}

} // namespace quorvane
