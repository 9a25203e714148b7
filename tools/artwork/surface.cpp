/*
 * Rasterises shapes onto a grid of material pixels. Painting turns a shape's distance into
 * coverage and blends colour, material and emissive by it, while levelling changes depth alone.
 * Both reach their pixels through forEachPixel, which converts between design units and pixels and
 * keeps the visit within the surface. Coats build on what is already there, so the order of calls
 * matters.
 */
#include "artwork/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artwork {

Rgb mix(Rgb from, Rgb to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

Rgb scaled(Rgb color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor};
}

// Hashes the position with wrapping unsigned arithmetic, so a pixel gets the same value on each
// run. The last step maps a hash of 0 to -1 and 2^31 to 0.
float noise(int x, int y) {
    std::uint32_t hash = x * 0x9E3779B1U ^ y * 0x85EBCA77U;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    hash = (hash ^ hash >> 12) * 0x297A2D39U;
    return static_cast<float>(hash ^ hash >> 15) * 0x1p-31f - 1;
}

// The pixel size must be initialised first, because width() and height() read it to size the
// vector.
Surface::Surface(zandrel::IntPoint size, const Finish& blank)
    : pixelSize{size * pixelsPerUnit}, pixels(width() * height(), {blank.color, blank.material}) {}

void Surface::paint(const Shape& shape, const Finish& finish) {
    forEachPixel(shape.bounds, [&](int x, int y, Point center) {
        // The edge is softened over one pixel: coverage is 0.5 on the outline, 0 from a quarter
        // unit outside and 1 from a quarter unit inside.
        paintPixel(x, y, finish, std::clamp(0.5f - shape.distance(center) * pixelsPerUnit, 0.0f, 1.0f));
    });
}

void Surface::paintPixel(int x, int y, const Finish& finish, float coverage) {
    Pixel& pixel = at(x, y);
    // One noise value scales the three channels alike, so grain changes the brightness and not the
    // hue.
    pixel.color = mix(pixel.color, scaled(finish.color, 1 + finish.grain * noise(x, y)), coverage);
    pixel.material = mix(pixel.material, finish.material, coverage);
    pixel.emissive = std::lerp(pixel.emissive, finish.emissive, coverage);
    // Coverage approaches 1 and never falls: two coats of 0.5 leave 0.75.
    pixel.coverage = std::lerp(pixel.coverage, 1.0f, coverage);
}

void Surface::level(const Shape& shape, float depth, float bevel) {
    // The bounds are widened because the bevel lies outside the outline. It must be wider than
    // zero, since smoothStep divides by its width.
    forEachPixel(shape.bounds.grown(bevel), [&](int x, int y, Point center) {
        at(x, y).depth = std::lerp(at(x, y).depth, depth, smoothStep(bevel, 0, shape.distance(center)));
    });
}

void Surface::forEachPixel(Box box, const std::function<void(int, int, Point)>& visit) const {
    const auto pixelAt = [](float units, int limit) {
        return std::clamp(static_cast<int>(units * pixelsPerUnit), 0, limit);
    };
    // The extra unit takes in soft edge pixels. A box from 10 to 20 visits pixels 18 to 41, and
    // one beyond the surface is clamped to an empty range.
    const Box reach = box.grown(1);
    for (int y = pixelAt(reach.y1, height()); y < pixelAt(reach.y2, height()); ++y) {
        for (int x = pixelAt(reach.x1, width()); x < pixelAt(reach.x2, width()); ++x)
            visit(x, y, (zandrel::toFloat({x, y}) + Point{0.5f, 0.5f}) * (1.0f / pixelsPerUnit));
    }
}

Shape Surface::everywhere() const {
    return roundedBox(boxOf({0, 0, width() / pixelsPerUnit, height() / pixelsPerUnit}), 0);
}

} // namespace artwork
