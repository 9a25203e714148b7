/// Drawing a list of elements in parallel, with the result of drawing them one after the other.
#pragma once

#include "zandrel/core/thread_pool.h"
#include "zandrel/gui/element.h"

namespace zandrel {

/// How many elements from the start of a list that is not empty may draw at the same time: as many as
/// neither overlap nor carry `aloneFlag`, and at least one.
[[nodiscard]] std::size_t firstBatchSize(std::span<UIElement* const> elements, ElementFlags aloneFlag);

/// Calls `draw` with each element. A batch of one runs on the calling thread.
template <typename Draw>
void drawInBatches(ThreadPool& pool, std::span<UIElement* const> elements, ElementFlags aloneFlag,
                   Draw draw) {
    while (!elements.empty()) {
        const std::size_t count = firstBatchSize(elements, aloneFlag);
        pool.runTasks(static_cast<int>(count), [&](int task, int) { draw(*elements[task]); });
        elements = elements.subspan(count);
    }
}

} // namespace zandrel
