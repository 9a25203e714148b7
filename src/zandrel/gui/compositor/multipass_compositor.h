/// A compositor that puts each tile through a list of passes, the tiles in parallel on a thread pool.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/core/thread_pool.h"
#include "zandrel/gui/compositor/compositor.h"
#include "zandrel/gui/compositor/compositor_pass.h"

#include <vector>

namespace zandrel {

class MultipassCompositor : public ICompositor {
public:
    /// The pool is borrowed. The destructor does not need it.
    explicit MultipassCompositor(ThreadPool& pool) : threadPool{pool} {}

    /// The pass runs after those added before it.
    template <typename Pass>
    Pass& addPass(Owned<Pass> pass) {
        Pass& added = *pass;
        passList.push_back(std::move(pass));
        return added;
    }

    std::span<const Owned<CompositorPass>> passes() const { return passList; }
    ThreadPool& threadPoolRef() const { return threadPool; }

    void resizeBuffers(int width, int height, int maxAreaWidth, int maxAreaHeight) override;
    void compositeTiles(ImageView<ColorRgba8> output, std::span<const IntRect> tiles,
                        const Mipmap<ColorRgba8>& diffuse, const Mipmap<ColorRgba8>& material,
                        const Mipmap<ColorL16>& depth, IProfiler* profiler) override;

protected:
    /// Runs the enabled passes over one tile, on the thread that `threadIndex` stands for.
    virtual void compositeTile(int threadIndex, IntRect tile, CompositorInputs inputs);

private:
    ThreadPool& threadPool;
    std::vector<Owned<CompositorPass>> passList;
};

/// For an editor that is drawn wholly in the raw layer: without passes, it lights nothing.
class SimpleRawCompositor final : public MultipassCompositor {
public:
    using MultipassCompositor::MultipassCompositor;
};

} // namespace zandrel
