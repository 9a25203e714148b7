/// One stage of a `MultipassCompositor`.
#pragma once

#include "zandrel/graphics/mipmap.h"

#include <span>
#include <string_view>

namespace zandrel {

class LightingTile;

/// What the passes work on. The images are addressed in editor coordinates.
struct CompositorInputs {
    ImageView<ColorRgba8> output;
    const Mipmap<ColorRgba8>& diffuse;
    const Mipmap<ColorRgba8>& material;
    const Mipmap<ColorL16>& depth;
    /// The calling thread's own, holding the tile. Only a `PBRCompositor` provides it.
    LightingTile* scratch = nullptr;
};

class CompositorPass {
public:
    virtual ~CompositorPass() = default;

    virtual std::string_view passName() const = 0;

    /// As `ICompositor::resizeBuffers`.
    virtual void resizeBuffers(int /*width*/, int /*height*/, int /*maxAreaWidth*/, int /*maxAreaHeight*/) {}

    /// Runs on several threads at once, each with its own `threadIndex` and `tile`.
    virtual void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) = 0;

    bool enabled = true;
};

} // namespace zandrel
