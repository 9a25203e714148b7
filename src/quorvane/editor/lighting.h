/// The lights that fall on the editor, and the grading of its finished picture.
#pragma once

#include "zandrel/gui/compositor/pbr_compositor.h"
#include "zandrel/pbrwidgets/color_correction.h"

namespace quorvane {

inline void applyEditorLighting(zandrel::PBRCompositor& compositor) {
    compositor.setObliqueLightColor({0.415529f, 0.383565f, 0.351602f});
    compositor.setDirectionalLightDirection({-0.438041f, 0.876081f, 0.201499f});
    compositor.setDirectionalLightColor({0.673979f, 0.711422f, 0.748866f});
    compositor.setSpecularLightDirection({0.0f, 0.995037f, 0.0995037f});
    compositor.setSpecularLightColor({0.273975f, 0.273975f, 0.273975f});
    compositor.setOcclusionAmount(0.0684938f);
    compositor.setSkyboxAmount(0.913251f);
}

/// Red, green and blue.
inline constexpr std::array<zandrel::ColorLevels, 3> editorLevels{{
    {.lift = -0.21f, .gamma = 0.99f, .gain = 1.01f, .contrast = 0.03f},
    {.lift = -0.09f, .gamma = 0.85f, .gain = 0.98f, .contrast = -0.14f},
    {.lift = -0.09f, .gamma = 0.85f, .gain = 0.98f, .contrast = -0.14f},
}};

} // namespace quorvane
