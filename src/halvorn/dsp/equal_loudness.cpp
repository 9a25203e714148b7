/*
 * Sound pressure levels are computed from a table of contour parameters, one row per frequency.
 * Levels between two rows are interpolated in dB along a linear frequency axis, after the
 * frequency has been clamped to the table's useful range.
 */
#include "halvorn/dsp/equal_loudness.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace halvorn {
namespace {

struct ContourPoint {
    float frequencyHz;
    float exponent;    ///< alpha_f
    float magnitudeDb; ///< L_U
    float thresholdDb; ///< T_f
};

// Must stay in rising order of frequency, because the search walks up from the first row.
constexpr std::array<ContourPoint, 30> contour{{
    {20, 0.532f, -31.6f, 78.5f},    {25, 0.506f, -27.2f, 68.7f},   {31.5f, 0.480f, -23.0f, 59.5f},
    {40, 0.455f, -19.1f, 51.1f},    {50, 0.432f, -15.9f, 44.0f},   {63, 0.409f, -13.0f, 37.5f},
    {80, 0.387f, -10.3f, 31.5f},    {100, 0.367f, -8.1f, 26.5f},   {125, 0.349f, -6.2f, 22.1f},
    {160, 0.330f, -4.5f, 17.9f},    {200, 0.315f, -3.1f, 14.4f},   {250, 0.301f, -2.0f, 11.4f},
    {315, 0.288f, -1.1f, 8.6f},     {400, 0.276f, -0.4f, 6.2f},    {500, 0.267f, 0.0f, 4.4f},
    {630, 0.259f, 0.3f, 3.0f},      {800, 0.253f, 0.5f, 2.2f},     {1000, 0.250f, 0.0f, 2.4f},
    {1250, 0.246f, -2.7f, 3.5f},    {1600, 0.244f, -4.1f, 1.7f},   {2000, 0.243f, -1.0f, -1.3f},
    {2500, 0.243f, 1.7f, -4.2f},    {3150, 0.243f, 2.5f, -6.0f},   {4000, 0.242f, 1.2f, -5.4f},
    {5000, 0.242f, -2.1f, -1.5f},   {6300, 0.245f, -7.1f, 6.0f},   {8000, 0.254f, -11.2f, 12.6f},
    {10000, 0.271f, -10.7f, 13.9f}, {12500, 0.301f, -3.1f, 12.3f}, {20000, 0.301f, -3.1f, 12.3f},
}};

} // namespace

// The index is not checked and must be below 30. For 40 phon at 1000 Hz (index 17), the threshold
// term is about 0.0051 and the loudness about 0.0447, which gives 40.01 dB.
double equalLoudnessSpl(double phon, std::size_t frequencyIndex) {
    const ContourPoint& point = contour[frequencyIndex];
    const double exponent = point.exponent;
    const double magnitudeDb = point.magnitudeDb;
    const double threshold = 0.4 * std::pow(10.0, (point.thresholdDb + magnitudeDb) / 10 - 9);
    const double loudness = 0.00447 * (std::pow(10.0, 0.025 * phon) - 1.15) + std::pow(threshold, exponent);
    return 10 / exponent * std::log10(loudness) - magnitudeDb + 94;
}

double equalLoudnessSplAt(double phon, double frequencyHz) {
    const double frequency = std::clamp<double>(frequencyHz, contour.front().frequencyHz, equalLoudnessTopHz);
    std::size_t below = 0;
    // Ends without a bounds check because the frequency is at most 12500 and the last row lies at
    // 20000. At exactly 12500 `below` stops at 28, which leaves row 29 as the upper neighbour.
    while (contour[below + 1].frequencyHz <= frequency)
        ++below;

    const double belowHz = contour[below].frequencyHz;
    // For 22.5 Hz, between the rows at 20 and 25 Hz, the fraction is 0.5.
    const double fraction = (frequency - belowHz) / (contour[below + 1].frequencyHz - belowHz);
    return std::lerp(equalLoudnessSpl(phon, below), equalLoudnessSpl(phon, below + 1), fraction);
}

} // namespace halvorn
