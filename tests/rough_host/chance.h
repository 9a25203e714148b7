/// The rough host's source of decisions. Each thread has its own.
#pragma once

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <random>

namespace rough {

class Chance {
public:
    struct Option {
        int weight;
        std::function<void()> action;
    };

    explicit Chance(std::uint64_t seed) : engine{seed} {}

    Chance fork() { return Chance{bits()}; }

    std::uint64_t bits() { return engine(); }
    int below(std::size_t count) { return static_cast<int>(bits() % count); }
    bool oneIn(int count) { return below(count) == 0; }

    /// Both ends are included.
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }

    float real(float lowest, float highest) {
        return lowest + (highest - lowest) * static_cast<float>(bits() >> 40) * 0x1p-24f;
    }

    template <typename Value>
    Value oneOf(std::initializer_list<Value> values) {
        return values.begin()[below(values.size())];
    }

    /// Mostly between the bounds, and otherwise anything at all.
    std::int64_t wildInteger(int lowest, int highest) {
        if (!oneIn(8))
            return between(lowest, highest);
        return oneOf<std::int64_t>(
            {-1, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX, static_cast<std::int64_t>(bits()) >> below(64)});
    }

    /// The same for a float, as its bits.
    std::uint32_t wildFloat(float lowest, float highest) {
        using Limits = std::numeric_limits<float>;
        if (oneIn(16))
            return static_cast<std::uint32_t>(bits());
        const float extreme = oneOf({0.0f, -0.0f, Limits::denorm_min(), Limits::max(), Limits::lowest(),
                                     Limits::infinity(), -Limits::infinity(), Limits::quiet_NaN()});
        return std::bit_cast<std::uint32_t>(oneIn(16) ? extreme : real(lowest, highest));
    }

    void doOneOf(std::initializer_list<Option> options) {
        int total = 0;
        for (const Option& option : options)
            total += option.weight;
        int left = below(total);
        std::ranges::find_if(options, [&](const Option& option) {
            return (left -= option.weight) < 0;
        })->action();
    }

private:
    std::mt19937_64 engine;
};

} // namespace rough
