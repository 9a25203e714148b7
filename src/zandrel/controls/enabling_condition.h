/// Up to two parameters, each with the value that it must have for a widget to be enabled.
///
/// The answer is read from the parameters at every call, so it cannot go stale whichever threads change
/// them. Pairs are added on the editor's thread.
#pragma once

#include "zandrel/controls/parameter_kinds.h"

#include <cstddef>

namespace zandrel {

class EnablingCondition {
public:
    /// A third pair is fatal.
    void add(SteppedParameter parameter, int expected);

    [[nodiscard]] bool isEmpty() const { return pairs.empty(); }

    /// True as well when there are no pairs.
    [[nodiscard]] bool isMet() const;

    /// Gives each parameter that differs its expected value, in an edit gesture of its own.
    void forceEnablingConditions() const;

private:
    struct Pair {
        SteppedParameter parameter;
        int expected;

        [[nodiscard]] bool isSatisfied() const { return parameter.currentValue() == expected; }
    };

    static constexpr std::size_t maxPairs = 2;

    GrowArray<Pair> pairs;
};

} // namespace zandrel
