/// Something to try the gate on: four bars at 120 beats a minute that loop without a seam.
#pragma once

#include "host/audio.h"

#include <vector>

namespace host {

constexpr AudioFormat demoFormat{.sampleRate = 48000, .channels = 2};

/// Kick and snare over hiss and hum, for the detector to clean up.
std::vector<Frame> noisyDrumLoop();

/// A steady chord, for the sequencer to chop.
std::vector<Frame> pad();

} // namespace host
