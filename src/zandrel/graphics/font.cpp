/*
 * Draws a line of text in two layout passes: the first unites the glyph boxes to find the middle,
 * the second blends the glyphs into the target. `placeGlyph` splits the pen position into whole
 * pixels, which only move the box, and a rounded fraction, which joins the cache key. `blendGlyph`
 * asks `glyphCoverage` for the bitmap, which is rasterised on a miss, and blends its visible part.
 * The cache is shared between callers, so `cacheLock` is held through the second pass.
 */
#include "zandrel/graphics/font.h"

#include "zandrel/graphics/blend.h"

#include <cmath>
#include <mutex>

namespace zandrel {
namespace {

constexpr float subpixelSteps = 8.0f;
constexpr int largestGlyphSidePx = 4096;
constexpr float farAwayPx = 1 << 24;

/// Keeps a position where sums of a few of them fit an int. What is not a number goes far away too.
float bounded(float position) {
    // The argument order matters: `std::max` returns its first argument when the comparison with a
    // NaN fails, so a NaN becomes `-farAwayPx`. Swapped, it would pass through.
    return std::min(std::max(-farAwayPx, position), farAwayPx);
}

int floorPixel(float position) {
    return static_cast<int>(std::floor(bounded(position)));
}

int ceilPixel(float position) {
    return static_cast<int>(std::ceil(bounded(position)));
}

float subpixelShift(float position) {
    const float fraction = bounded(position) - static_cast<float>(floorPixel(position));
    // 0.3 becomes 0.25, and 0.97 becomes 1 without moving to the next pixel, so a shift has nine
    // possible values per axis.
    return std::round(fraction * subpixelSteps) / subpixelSteps;
}

bool isDrawable(const PlacedGlyph& glyph) {
    return glyph.key.scale > 0.0f && std::max(glyph.box.width(), glyph.box.height()) <= largestGlyphSidePx;
}

} // namespace

void Font::drawTextLine(ImageView<ColorRgba8> target, std::string_view text, FloatPoint anchorPoint,
                        TextAnchor anchor, const TextStyle& style) {
    IntRect extent;
    forEachGlyph(text, style.sizePx, style.letterSpacing, {},
                 [&](const PlacedGlyph& glyph) { unionGlyphBox(extent, glyph); });
    const IntPoint middle{(extent.x1 + extent.x2) / 2,
                          anchor == TextAnchor::center ? (extent.y1 + extent.y2) / 2 : 0};
    // An anchor at 100.3 puts 100 into the origin and 0.3 into the pen, so text moved by whole
    // pixels can reuse its cached bitmaps.
    const IntPoint anchorPixel{floorPixel(anchorPoint.x), floorPixel(anchorPoint.y)};

    // Measuring needs only the face and stays outside the lock. Blending reads views into the
    // cache, so the lock lasts until the last glyph is done.
    const std::lock_guard guard{cacheLock};
    const GlyphBlendContext context{anchorPixel - middle, *this, target, target.bounds(), style.color};
    forEachGlyph(text, style.sizePx, style.letterSpacing, anchorPoint - toFloat(anchorPixel),
                 [&](const PlacedGlyph& glyph) { blendGlyph(context, glyph); });
}

float Font::xHeightPx(float sizePx) const {
    const int glyph = face.glyphOf(U'x');
    const std::optional<IntRect> box =
        glyph == FontFace::missingGlyph ? std::nullopt : face.outlineBox(glyph);
    return static_cast<float>(box ? box->y2 : face.ascent()) * face.scaleFor(sizePx);
}

PlacedGlyph Font::placeGlyph(int ordinal, char32_t codePoint, int glyph, float scale, FloatPoint pen) const {
    const FloatPoint shift{subpixelShift(pen.x), subpixelShift(pen.y)};
    IntRect box;
    if (const std::optional<IntRect> outline = face.outlineBox(glyph)) {
        // Font units grow upwards, so y is negated and `y2` becomes the top. The pen's whole
        // pixels are left out until the end, so the box size follows from the key alone and fits
        // the cached bitmap.
        const FloatPoint topLeft = toFloat({outline->x1, -outline->y2}) * scale + shift;
        const FloatPoint bottomRight = toFloat({outline->x2, -outline->y1}) * scale + shift;
        box = {floorPixel(topLeft.x), floorPixel(topLeft.y), ceilPixel(bottomRight.x),
               ceilPixel(bottomRight.y)};
    }
    return {ordinal,
            {codePoint, scale, shift.x, shift.y},
            box.translated({floorPixel(pen.x), floorPixel(pen.y)})};
}

ImageView<const ColorL8> Font::glyphCoverage(const GlyphKey& key, int width, int height) {
    if (const OwnedImage<ColorL8>* const cached = glyphCache.find(key))
        return cached->view();
    OwnedImage<ColorL8> bitmap{width, height};
    face.rasterize(face.glyphOf(key.codePoint), key.scale, {key.shiftX, key.shiftY}, bitmap.view());
    return cacheGlyph(std::move(bitmap), key).view();
}

const OwnedImage<ColorL8>& Font::cacheGlyph(OwnedImage<ColorL8> bitmap, const GlyphKey& key) {
    return glyphCache.insert(key, std::move(bitmap)).node->value;
}

void unionGlyphBox(IntRect& bounds, const PlacedGlyph& glyph) {
    const IntRect box = glyph.box;
    // Without this the rectangle's initial corner at (0, 0) would count as part of the line.
    if (glyph.ordinal == 0)
        bounds = box;
    bounds = {std::min(bounds.x1, box.x1), std::min(bounds.y1, box.y1), std::max(bounds.x2, box.x2),
              std::max(bounds.y2, box.y2)};
}

void blendGlyph(const GlyphBlendContext& context, const PlacedGlyph& glyph) {
    const IntRect box = glyph.box.translated(context.origin);
    const IntRect visible = intersection(intersection(box, context.clip), context.target.bounds());
    // Tested before the cache is asked, so glyphs that are out of sight or too large are never
    // rasterised or stored.
    if (visible.isEmpty() || !isDrawable(glyph))
        return;

    // The whole box is rasterised even if partly hidden, as the bitmap serves other positions too.
    // A box from -3 to 7 shows its columns 3 to 10 on a target that starts at 0.
    const ImageView<const ColorL8> coverage = context.font.glyphCoverage(glyph.key, box.width(), box.height())
                                                  .crop(visible.translated(-box.origin()));
    const ImageView<ColorRgba8> target = context.target.crop(visible);
    const ColorRgba8 ink = context.color;
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x)
            target.at(x, y) = blendInk(target.at(x, y), ink, coverage.at(x, y).l);
    }
}

} // namespace zandrel
