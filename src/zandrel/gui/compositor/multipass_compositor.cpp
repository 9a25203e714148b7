/*
 * Makes each tile one task on the thread pool, which takes it through the enabled passes in list
 * order. A pass can therefore be at work on several tiles at once.
 */
#include "zandrel/gui/compositor/multipass_compositor.h"

namespace zandrel {

void MultipassCompositor::resizeBuffers(int width, int height, int maxAreaWidth, int maxAreaHeight) {
    for (const Owned<CompositorPass>& pass : passList)
        pass->resizeBuffers(width, height, maxAreaWidth, maxAreaHeight);
}

void MultipassCompositor::compositeTiles(ImageView<ColorRgba8> output, std::span<const IntRect> tiles,
                                         const Mipmap<ColorRgba8>& diffuse,
                                         const Mipmap<ColorRgba8>& material, const Mipmap<ColorL16>& depth,
                                         IProfiler* /*profiler*/) {
    const CompositorInputs inputs{output, diffuse, material, depth};
    // The tasks refer to these locals, so they all have to finish before runTasks returns.
    threadPool.runTasks(static_cast<int>(tiles.size()), [&](int tileIndex, int threadIndex) {
        compositeTile(threadIndex, tiles[tileIndex], inputs);
    });
}

// `inputs` is this tile's own copy, so an override can set `scratch` in it without disturbing
// other tiles.
void MultipassCompositor::compositeTile(int threadIndex, IntRect tile, CompositorInputs inputs) {
    for (const Owned<CompositorPass>& pass : passList) {
        if (pass->enabled)
            pass->renderTile(threadIndex, tile, inputs);
    }
}

} // namespace zandrel
