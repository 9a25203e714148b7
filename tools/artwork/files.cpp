/*
 * Reads and writes files in binary mode, so that no line ending is translated.
 */
#include "artwork/files.h"

#include <fstream>
#include <iterator>

namespace artwork {

Bytes readFile(const std::filesystem::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file)
        throw std::runtime_error{"cannot read " + path.string()};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file{path, std::ios::binary};
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // A stream that failed to open or write stays failed, so this one check after flushing covers
    // every step.
    if (!file.flush())
        throw std::runtime_error{"cannot write " + path.string()};
}

} // namespace artwork
