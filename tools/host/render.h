/// Plays a WAV file through a plug-in into another, a block at a time.
#pragma once

#include "host/hosted_plugin.h"

#include <string_view>
#include <vector>

namespace host {

/// In seconds from the start of the file.
struct Note {
    double start = 0;
    double end = 0;
};

/// "START:END".
Note parseNote(std::string_view text);

struct RenderJob {
    std::filesystem::path input;
    std::filesystem::path output;
    float bpm = 120;
    int blockFrames = 512;
    std::vector<Note> notes;
    /// Told the fraction done after every block.
    std::function<void(double)> onProgress = [](double) {};
};

/// The output has the input's length, rate and channels, and lines up with it.
void render(HostedPlugin& plugin, const RenderJob& job);

} // namespace host
