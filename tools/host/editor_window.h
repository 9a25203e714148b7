/// Shows a plug-in's editor while audio runs through it in real time. The audio is not played aloud.
#pragma once

#include "host/hosted_plugin.h"

namespace host {

struct EditorJob {
    /// Looped. Empty for the demo loop.
    std::filesystem::path input;
    float bpm = 120;
    double scale = 1;
    /// When given, the window closes by itself after a moment and leaves its picture here.
    std::filesystem::path screenshot;
};

/// Returns when the window has been closed.
void showEditor(HostedPlugin& plugin, const EditorJob& job);

} // namespace host
