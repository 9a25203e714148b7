/// Multiplies every sample of one channel by a random factor within 0.00004 of 1.
///
/// The sequence is fixed for each channel, so a render can be repeated bit for bit.
/// Allocates nothing. Audio thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvane {

class GainJitter {
public:
    /// Restarts the sequence of channel 0 or 1.
    void reset(std::size_t channel) { seed = jitterSeedTable[channel] + seedOffset; }

    void process(std::span<const float> input, std::span<float> output) {
        for (std::size_t frame = 0; frame < input.size(); ++frame) {
            seed = seed * multiplier + increment;
            const float unit = static_cast<float>(seed) * unitPerSeed;
            output[frame] = input[frame] * (unit * amount + (1 - amount * 0.5f));
        }
    }

private:
    static constexpr std::array<std::uint32_t, 2> jitterSeedTable{0, 0xDEADBEEF};
    static constexpr std::uint32_t seedOffset = 0xCAFEBABE;
    static constexpr std::uint32_t multiplier = 1664525;
    static constexpr std::uint32_t increment = 1013904223;
    static constexpr float unitPerSeed = 2.32831e-10f;
    static constexpr float amount = 0.00008f; ///< The width of the factor's range.

    std::uint32_t seed = 0;
};

} // namespace quorvane
