/*
 * Tests a widget's parameter and value pairs together, or edits the parameters to match them.
 */
#include "zandrel/controls/enabling_condition.h"

#include "zandrel/controls/parameter_edits.h"

namespace zandrel {

void EnablingCondition::add(SteppedParameter parameter, int expected) {
    if (pairs.size() == maxPairs)
        fatal("a widget takes at most two enabling conditions");
    pairs.append({parameter, expected});
}

bool EnablingCondition::isMet() const {
    return std::ranges::all_of(pairs, &Pair::isSatisfied);
}

void EnablingCondition::forceEnablingConditions() const {
    for (const Pair& pair : pairs) {
        // `setByUser` clamps, so an expected 2 on an off/on parameter stores 1 and the pair stays
        // unmet.
        if (!pair.isSatisfied())
            setInOneGesture(pair.parameter, pair.expected);
    }
}

} // namespace zandrel
