#pragma once

#include <filesystem>

namespace host {

/// Saves what a window shows as a PNG file.
void saveScreenshot(void* window, const std::filesystem::path& path);

} // namespace host
