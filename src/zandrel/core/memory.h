/// Objects on the C heap, each with exactly one owner. Running out of memory is fatal.
#pragma once

#include "zandrel/core/fatal.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

namespace zandrel {

/// Destroys and frees what `heapNew` made, given the object or any of its interfaces.
template <typename T>
void heapDelete(T* object) {
    const void* block = object;
    if constexpr (std::is_polymorphic_v<T>) {
        static_assert(std::has_virtual_destructor_v<T> || std::is_final_v<T>);
        block = dynamic_cast<const void*>(object);
    }
    object->~T();
    std::free(const_cast<void*>(block));
}

struct HeapDeleter {
    template <typename T>
    void operator()(T* object) const {
        heapDelete(object);
    }
};

template <typename T>
using Owned = std::unique_ptr<T, HeapDeleter>;

template <typename T, typename... Arguments>
[[nodiscard]] Owned<T> heapNew(Arguments&&... arguments) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the C heap does not align that far");
    void* block = std::malloc(sizeof(T));
    if (block == nullptr)
        fatalOutOfMemory();
    return Owned<T>{::new (block) T(std::forward<Arguments>(arguments)...)};
}

} // namespace zandrel
