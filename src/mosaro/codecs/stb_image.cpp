// The one copy of stb_image: PNG only, without global state, and with every byte that a damaged
// file can make it read given a value. The build does the same for its stack, and mends one line
// of its inflate (see CMakeLists.txt).

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

/// A deflate stream can refer to output that it has not written yet.
void* growZeroed(void* block, std::size_t oldSize, std::size_t newSize) {
    auto* const grown = static_cast<char*>(std::realloc(block, newSize));
    if (grown != nullptr && newSize > oldSize) {
        std::fill(grown + oldSize, grown + newSize, 0);
    }
    return grown;
}

/// An empty IDAT chunk copies nothing to a null pointer, which `memcpy` does not allow.
void copyBytes(void* target, const void* source, std::size_t count) {
    if (count != 0) {
        std::memcpy(target, source, count);
    }
}

} // namespace

#define STBI_MALLOC(size) std::calloc(size, 1)
#define STBI_REALLOC_SIZED growZeroed
#define STBI_FREE std::free
#define STBI_ONLY_PNG
#define STBI_NO_FAILURE_STRINGS
#define STBI_NO_LINEAR
#define STBI_NO_SIMD
#define STBI_NO_STDIO
#define STBI_NO_THREAD_LOCALS
#define STB_IMAGE_IMPLEMENTATION
#define memcpy copyBytes // NOLINT(readability-identifier-naming)
#include <stb_image_mended.h>
