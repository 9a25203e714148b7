/// A sheet of material to be lit: what each pixel is made of, and how high it stands.
#pragma once

#include "artwork/shapes.h"

namespace artwork {

constexpr int pixelsPerUnit = 2;

/// Every channel runs from 0 to 255.
struct Rgb {
    float r = 0, g = 0, b = 0;
};

[[nodiscard]] Rgb mix(Rgb from, Rgb to, float share);
[[nodiscard]] Rgb scaled(Rgb color, float factor);

/// Repeatable white noise between -1 and 1.
[[nodiscard]] float noise(int x, int y);

struct Finish {
    Rgb color;
    /// Roughness, reflectivity and specular amount.
    Rgb material;
    /// How far the colour strays from pixel to pixel, as a share of itself.
    float grain = 0;
    float emissive = 0;
};

class Surface {
public:
    struct Pixel {
        Rgb color;
        Rgb material;
        float emissive = 0;
        /// From 0 to 65535; larger is nearer the viewer.
        float depth = 0;
        /// From 0 to 1: how much of it has been painted.
        float coverage = 0;
    };

    /// In design units. `blank` shows wherever nothing is painted, with no coverage.
    Surface(zandrel::IntPoint size, const Finish& blank);

    void paint(const Shape& shape, const Finish& finish);
    void paintPixel(int x, int y, const Finish& finish, float coverage);

    /// Brings the inside to `depth`, through a smooth bevel that lies outside the outline.
    void level(const Shape& shape, float depth, float bevel);

    /// Calls `visit(x, y, center)` for each pixel that touches the box; its centre is in design units.
    void forEachPixel(Box box, const std::function<void(int, int, Point)>& visit) const;

    [[nodiscard]] Shape everywhere() const;
    [[nodiscard]] int width() const { return pixelSize.x; }
    [[nodiscard]] int height() const { return pixelSize.y; }
    [[nodiscard]] Pixel& at(int x, int y) { return pixels[y * width() + x]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return pixels[y * width() + x]; }

private:
    zandrel::IntPoint pixelSize;
    std::vector<Pixel> pixels;
};

} // namespace artwork
