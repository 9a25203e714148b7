/// Shapes painted straight into colour and depth images, with the `blend` of blend.h.
///
/// Everything is clipped to the view, and any float is safe: a shape that is not a number draws nothing.
/// `alpha` runs from 0 to 1. For rectangles a pixel is the unit square to the lower right of its coordinates;
/// for discs and rings it is the point at its coordinates. Nothing here allocates or keeps state.
#pragma once

#include "zandrel/graphics/image_view.h"

#include <cstdint>

namespace zandrel {

/// A rectangle with anti-aliased edges; the corners come in either order. One that lies within a single
/// column or row fills that column or row, so a hairline never fades away.
void fillRectSmooth(ImageView<ColorRgba8> view, float x1, float y1, float x2, float y2, ColorRgba8 color,
                    float alpha);
void fillRectSmoothDepth(ImageView<ColorL16> view, float x1, float y1, float x2, float y2,
                         std::uint16_t value, float alpha);

/// A rectangle of whole pixels; the corners come in either order.
void fillRectDepth(ImageView<ColorL16> view, int x1, int y1, int x2, int y2, std::uint16_t value,
                   float alpha);

/// Part of a ring, anti-aliased. Angles are in radians: 0 points right and they grow clockwise on the screen.
void fillRingSector(ImageView<ColorRgba8> view, float cx, float cy, float innerRadius, float outerRadius,
                    float startAngle, float endAngle, ColorRgba8 color);

/// A disc of full weight up to `innerRadius` whose weight then falls in step with the squared distance, to
/// nothing at `outerRadius`. A rim one pixel wide anti-aliases it; an inner radius of 0 makes a glow.
void fillRimmedDisc(ImageView<ColorRgba8> view, float cx, float cy, float innerRadius, float outerRadius,
                    ColorRgba8 color, float alpha = 1.0f);
void fillRimmedDisc(ImageView<ColorL16> view, float cx, float cy, float innerRadius, float outerRadius,
                    std::uint16_t value, float alpha = 1.0f);

/// Like `fillRimmedDisc`, with a rounder shoulder.
void fillSoftDisc(ImageView<ColorL16> view, float cx, float cy, float innerRadius, float outerRadius,
                  std::uint16_t value, float alpha);

} // namespace zandrel
