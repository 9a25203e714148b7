/// The eight passes of the `PBRCompositor`, in the order in which they run.
///
/// The first derives the shape of the surface, the next six each add one kind of light, and the
/// last turns the sum into pixels. Their settings are changed between frames, on the editor's
/// thread.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/gui/compositor/compositor_pass.h"

#include <array>

namespace zandrel {

class SkyMap;

/// Red, green and blue; 1 is white.
using LightColor = std::array<float, 3>;

/// Towards the light: x points right, y up and z at the viewer. Used as given, not normalised.
using LightDirection = std::array<float, 3>;

inline constexpr LightDirection overheadLight{0.0f, 0.99503720f, 0.09950372f};

/// Derives each pixel's normal and curvature from the heights around it.
class PassComputeNormal final : public CompositorPass {
public:
    std::string_view passName() const override { return "PassComputeNormal"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;
};

/// Ambient light, of which a pixel gets less the deeper it lies below its surroundings.
class PassAmbientOcclusion final : public CompositorPass {
public:
    std::string_view passName() const override { return "PassAmbientOcclusion"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;

    float amount = 0.08125f;
};

/// Light from the two upper corners, in which raised shapes cast short shadows.
class PassObliqueShadowLight final : public CompositorPass {
public:
    std::string_view passName() const override { return "PassObliqueShadowLight"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;

    LightColor color{0.325f, 0.325f, 0.325f};
};

/// Diffuse light from one direction. It wraps further round a rough surface, and darkens one that
/// faces well away.
class PassDirectionalLight final : public CompositorPass {
public:
    std::string_view passName() const override { return "PassDirectionalLight"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;

    LightDirection direction = overheadLight;
    LightColor color{0.481f, 0.481f, 0.481f};
};

/// Highlights, broader and weaker where the surface is rough or curved.
class PassSpecularLight final : public CompositorPass {
public:
    PassSpecularLight();

    std::string_view passName() const override { return "PassSpecularLight"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;

    LightDirection direction = overheadLight;
    LightColor color{0.26f, 0.26f, 0.26f};

private:
    std::array<float, 256> exponentTable{}; ///< By roughness.
};

/// The mirror image of a sky picture, blurred where the surface is rough or curved. Adds nothing
/// until it has a picture.
class PassSkyboxReflections final : public CompositorPass {
public:
    PassSkyboxReflections();
    ~PassSkyboxReflections() override;

    std::string_view passName() const override { return "PassSkyboxReflections"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;

    /// Replaces the picture and builds its mipmap, which allocates. An empty picture is as good as none.
    void setSkybox(OwnedImage<ColorRgba8> image);

    float amount = 0.52f;

private:
    Owned<SkyMap> skybox;
};

/// The soft halo round emissive pixels, whose light the diffuse map's coarse levels hold.
class PassEmissiveContribution final : public CompositorPass {
public:
    std::string_view passName() const override { return "PassEmissiveContribution"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;
};

/// Writes the opaque output. Light above `threshold` in one channel spills into all three, so that
/// a very bright colour turns towards white.
class PassClampAndConvertTo8bit final : public CompositorPass {
public:
    std::string_view passName() const override { return "PassClampAndConvertTo8bit"; }
    void renderTile(int threadIndex, IntRect tile, const CompositorInputs& inputs) override;

    float threshold = 1.0f;
    float spill = 0.3f;
};

} // namespace zandrel
