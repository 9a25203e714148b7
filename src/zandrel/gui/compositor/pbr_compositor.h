/// The physically based compositor: the eight passes of pbr_passes.h, and the lights to set them by.
///
/// A pixel's colour depends on the maps alone, not on how the picture is cut into tiles nor on the thread
/// that lights it. The setters are called on the editor's thread and show in the tiles lit after them.
#pragma once

#include "zandrel/gui/compositor/multipass_compositor.h"
#include "zandrel/gui/compositor/pbr_passes.h"

namespace zandrel {

class PBRCompositor : public MultipassCompositor {
public:
    explicit PBRCompositor(ThreadPool& pool);
    ~PBRCompositor() override;

    void setObliqueLightColor(LightColor color) { oblique.color = color; }
    void setDirectionalLightDirection(LightDirection direction) { directional.direction = direction; }
    void setDirectionalLightColor(LightColor color) { directional.color = color; }
    void setSpecularLightDirection(LightDirection direction) { specular.direction = direction; }
    void setSpecularLightColor(LightColor color) { specular.color = color; }
    void setSkybox(OwnedImage<ColorRgba8> image) { reflections.setSkybox(std::move(image)); }
    void setSkyboxAmount(float amount) { reflections.amount = amount; }
    void setOcclusionAmount(float amount) { occlusion.amount = amount; }
    void setClampThreshold(float threshold) { conversion.threshold = threshold; }
    void setClampSpill(float spill) { conversion.spill = spill; }

    void resizeBuffers(int width, int height, int maxAreaWidth, int maxAreaHeight) override;

private:
    void compositeTile(int threadIndex, IntRect tile, CompositorInputs inputs) override;

    // The order of these declarations is the order of rendering.
    PassComputeNormal& normals = addPass(heapNew<PassComputeNormal>());
    PassAmbientOcclusion& occlusion = addPass(heapNew<PassAmbientOcclusion>());
    PassObliqueShadowLight& oblique = addPass(heapNew<PassObliqueShadowLight>());
    PassDirectionalLight& directional = addPass(heapNew<PassDirectionalLight>());
    PassSpecularLight& specular = addPass(heapNew<PassSpecularLight>());
    PassSkyboxReflections& reflections = addPass(heapNew<PassSkyboxReflections>());
    PassEmissiveContribution& emission = addPass(heapNew<PassEmissiveContribution>());
    PassClampAndConvertTo8bit& conversion = addPass(heapNew<PassClampAndConvertTo8bit>());

    std::vector<LightingTile> scratch; ///< By thread index.
};

} // namespace zandrel
