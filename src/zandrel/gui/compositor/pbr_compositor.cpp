/*
 * Gives each worker thread a scratch tile and fills it before the passes run, since they pass
 * normals and light on to each other through it.
 */
#include "zandrel/gui/compositor/pbr_compositor.h"

#include "zandrel/gui/compositor/lighting_tile.h"

namespace zandrel {

PBRCompositor::PBRCompositor(ThreadPool& pool) : MultipassCompositor{pool}, scratch(pool.workerCount()) {}

PBRCompositor::~PBRCompositor() = default;

void PBRCompositor::resizeBuffers(int width, int height, int maxAreaWidth, int maxAreaHeight) {
    MultipassCompositor::resizeBuffers(width, height, maxAreaWidth, maxAreaHeight);
    // Sized for the largest area, so that one scratch tile serves whichever tile its thread draws.
    for (LightingTile& tile : scratch)
        tile.resize(maxAreaWidth, maxAreaHeight);
}

void PBRCompositor::compositeTile(int threadIndex, IntRect tile, CompositorInputs inputs) {
    if (tile.width() <= 0 || tile.height() <= 0)
        return;
    inputs.scratch = &scratch[threadIndex];
    // Has to come before the passes, which read the loaded heights and runs.
    inputs.scratch->load(tile, inputs);
    MultipassCompositor::compositeTile(threadIndex, tile, inputs);
}

} // namespace zandrel
