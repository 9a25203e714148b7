/// The plain twin of `PBRCompositor`: the lighting formulas for one pixel at a time, with nothing shared.
#pragma once

#include "support/lit_scene.h"

#include <array>

namespace support {

struct ReferenceCompositor {
    using Triple = std::array<float, 3>;

    void setSkybox(zandrel::OwnedImage<zandrel::ColorRgba8> image);
    void composite(const LitScene& scene, zandrel::ImageView<zandrel::ColorRgba8> output) const;

    float occlusionAmount = 0.08125f;
    Triple obliqueColor{0.325f, 0.325f, 0.325f};
    Triple directionalDirection{0.0f, 0.99503720f, 0.09950372f};
    Triple directionalColor{0.481f, 0.481f, 0.481f};
    Triple specularDirection{0.0f, 0.99503720f, 0.09950372f};
    Triple specularColor{0.26f, 0.26f, 0.26f};
    float skyboxAmount = 0.52f;
    zandrel::Mipmap<zandrel::ColorRgba8> skybox;
    float clampThreshold = 1.0f;
    float clampSpill = 0.3f;
};

} // namespace support
