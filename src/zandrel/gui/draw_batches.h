/// Drawing a list of elements in parallel, with the result of drawing them one after the other.
#pragma once

#include "zandrel/core/thread_pool.h"
#include "zandrel/gui/element.h"

namespace zandrel {

/// How many elements from the start of a list that is not empty may draw at the same time: as many as
/// neither overlap nor carry `aloneFlag`, and at least one.
[[nodiscard]] std::size_t firstBatchSize(std::span<UIElement* const> elements, ElementFlags aloneFlag);

/// Calls `draw` with each element. The calling thread draws the first element of each batch while the pool's
/// workers draw the others: it would otherwise only wait for them to wake, and a batch of one wakes none.
template <typename Draw>
void drawInBatches(ThreadPool& pool, std::span<UIElement* const> elements, ElementFlags aloneFlag,
                   Draw draw) {
    while (!elements.empty()) {
        const std::size_t count = firstBatchSize(elements, aloneFlag);
        const auto drawOther = [&](int task, int) { draw(*elements[task + 1]); };
        pool.startTasks(static_cast<int>(count) - 1, drawOther);
        draw(*elements.front());
        pool.awaitTasks();
        elements = elements.subspan(count);
    }
}

} // namespace zandrel
