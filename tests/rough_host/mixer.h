/// The audio thread's work for one instance. It expects finite output for its finite input.
#pragma once

#include "rough_host/chance.h"
#include "rough_host/instance.h"

namespace rough {

class Mixer {
public:
    Mixer(Instance& played, Chance source) : instance{played}, chance{source} {}

    /// Automates a little, and renders one block.
    void step();

    /// From inside the render in which the plug-in announces its latency.
    void answerLatency();

    /// Blocks in which the gate let something through, and changed it.
    int gatedBlocks = 0;

private:
    std::vector<float> nextInput(int frames);
    void renderEffect(int frames);
    void playAsInstrument(int frames);

    Instance& instance;
    Chance chance;
    float level = 1;
};

} // namespace rough
