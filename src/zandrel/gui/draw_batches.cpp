#include "zandrel/gui/draw_batches.h"

#include <algorithm>

namespace zandrel {

std::size_t firstBatchSize(std::span<UIElement* const> elements, ElementFlags aloneFlag) {
    if (elements.front()->hasFlag(aloneFlag))
        return 1;
    std::size_t count = 1;
    for (const UIElement* next : elements.subspan(1)) {
        const auto overlapsNext = [box = next->position()](const UIElement* member) {
            return !intersection(member->position(), box).isEmpty();
        };
        if (next->hasFlag(aloneFlag) || std::ranges::any_of(elements.first(count), overlapsNext))
            break;
        ++count;
    }
    return count;
}

} // namespace zandrel
