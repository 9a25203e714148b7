#pragma once

#include "host/audio.h"

#include <fstream>
#include <span>

namespace host {

/// A file that appears only once it is complete: it is written under another name, and removed
/// again unless `commit` succeeds.
class OutputFile {
public:
    explicit OutputFile(std::filesystem::path file);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::span<const std::byte> bytes);
    void commit();

private:
    void check(bool succeeded) const;

    std::filesystem::path path;
    std::filesystem::path partialPath;
    std::ofstream stream;
};

} // namespace host
