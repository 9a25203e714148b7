/// The three maps that the compositor lights, as views of one size.
#pragma once

#include "zandrel/graphics/image_view.h"

namespace zandrel {

/// The height at which an element that paints no relief of its own lies.
inline constexpr ColorL16 defaultDepth{15000};

struct PbrLayers {
    ImageView<ColorRgba8> diffuse;  ///< The base colour, with the emissive amount in alpha.
    ImageView<ColorL16> depth;      ///< The height; larger is nearer the viewer.
    ImageView<ColorRgba8> material; ///< Roughness in red, reflectivity in green, specular in blue.

    [[nodiscard]] IntRect bounds() const { return diffuse.bounds(); }

    [[nodiscard]] PbrLayers crop(IntRect area) const {
        return {diffuse.crop(area), depth.crop(area), material.crop(area)};
    }

    void fill(ColorRgba8 diffuseValue, ColorL16 depthValue, ColorRgba8 materialValue) const {
        fillPixels(diffuse, diffuseValue);
        fillPixels(depth, depthValue);
        fillPixels(material, materialValue);
    }
};

} // namespace zandrel
