/// Whole files in memory. A failure throws `std::runtime_error`, naming the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace artwork {

using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] Bytes readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const Bytes& bytes);

} // namespace artwork
