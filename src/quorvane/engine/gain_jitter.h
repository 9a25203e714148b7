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
        // Whole blocks run in lanes, each lane a step further along the sequence and each jumping a block
        // of steps at a time; the rest runs step by step.
        std::array<std::uint32_t, lanes> seeds{};
        std::uint32_t laneSeed = seed;
        for (std::uint32_t& first : seeds)
            first = laneSeed = next(laneSeed);
        std::size_t frame = 0;
        for (; input.size() - frame >= lanes; frame += lanes) {
            for (std::size_t lane = 0; lane < lanes; ++lane)
                output[frame + lane] = scaled(input[frame + lane], seeds[lane]);
            seed = seeds.back();
            for (std::uint32_t& later : seeds)
                later = later * blockStep.multiplier + blockStep.increment;
        }
        for (; frame < input.size(); ++frame) {
            seed = next(seed);
            output[frame] = scaled(input[frame], seed);
        }
    }

private:
    static constexpr std::array<std::uint32_t, 2> jitterSeedTable{0, 0xDEADBEEF};
    static constexpr std::uint32_t seedOffset = 0xCAFEBABE;
    static constexpr std::uint32_t multiplier = 1664525;
    static constexpr std::uint32_t increment = 1013904223;
    static constexpr float unitPerSeed = 2.32831e-10f;
    static constexpr float amount = 0.00008f; ///< The width of the factor's range.
    static constexpr std::size_t lanes = 8;

    static constexpr std::uint32_t next(std::uint32_t from) { return from * multiplier + increment; }

    static float scaled(float sample, std::uint32_t from) {
        const float unit = static_cast<float>(from) * unitPerSeed;
        return sample * (unit * amount + (1 - amount * 0.5f));
    }

    struct Step {
        std::uint32_t multiplier, increment;
    };

    /// `lanes` steps of the sequence taken at once.
    static constexpr Step blockStep = [] {
        Step block{1, 0};
        for (std::size_t step = 0; step < lanes; ++step)
            block = {block.multiplier * multiplier, block.increment * multiplier + increment};
        return block;
    }();

    std::uint32_t seed = 0;
};

} // namespace quorvane
