/// The working memory of the resampler. Its owner keeps it between calls; one thread uses it at a time.
#pragma once

#include "zandrel/graphics/heap_block.h"

namespace zandrel {

class ResampleScratch {
public:
    /// At least `bytes` of memory. The buffer grows to exactly what is asked for and never shrinks.
    [[nodiscard]] void* reserve(std::size_t bytes) {
        if (bytes > size()) {
            reallocate(buffer, bytes);
            bufferSize = bytes;
        }
        return buffer.get();
    }

    [[nodiscard]] std::size_t size() const { return buffer ? bufferSize : 0; }

private:
    HeapBlock buffer;
    std::size_t bufferSize = 0;
};

} // namespace zandrel
