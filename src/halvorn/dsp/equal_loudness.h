/// The equal-loudness contours of ISO 226:2003. Pure computation.
#pragma once

#include <cstddef>

namespace halvorn {

/// The sound pressure level, in dB, at which a tone is as loud as `phon`. Indices 0 to 28 are the
/// standard's frequencies, 20 Hz to 12.5 kHz; index 29 repeats the last of them for 20 kHz.
double equalLoudnessSpl(double phon, std::size_t frequencyIndex);

/// The same at any frequency: straight lines between the standard's points, level beyond them.
double equalLoudnessSplAt(double phon, double frequencyHz);

/// The highest frequency that the standard covers.
inline constexpr double equalLoudnessTopHz = 12500;

} // namespace halvorn
