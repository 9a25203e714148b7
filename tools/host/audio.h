/// What the host's parts share. They report every failure by throwing a `Failure`.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace host {

/// Its text is one line for the user.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
    Failure(const std::filesystem::path& file, const std::string& what)
        : runtime_error{file.string() + ": " + what} {}
};

struct Frame {
    float left = 0;
    float right = 0;

    bool operator==(const Frame&) const = default;
};

/// Mono is carried as two equal sides.
struct AudioFormat {
    int sampleRate = 0;
    int channels = 0;
};

} // namespace host
