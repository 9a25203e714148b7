/// Lines of anti-aliased UTF-8 text, placed to an eighth of a pixel.
///
/// Any number of threads may call `drawTextLine` at once. A glyph is rasterised, which allocates, the first
/// time it is drawn at a size and sub-pixel position, and is then kept for the life of the font.
#pragma once

#include "zandrel/core/lazy_lock.h"
#include "zandrel/core/map.h"
#include "zandrel/graphics/font_face.h"
#include "zandrel/graphics/owned_image.h"
#include "zandrel/graphics/utf8.h"

#include <tuple>

namespace zandrel {

struct TextStyle {
    float sizePx = 0.0f; ///< From the ascent line to the descent line.
    float letterSpacing = 0.0f;
    ColorRgba8 color{}; ///< Its alpha is stored in every pixel of each glyph's box; it is not an opacity.
};

/// Which point of a line is put on the anchor. Across, it is always the middle of the glyphs' boxes.
enum class TextAnchor { baseline, center };

/// What tells one cached bitmap from another.
struct GlyphKey {
    char32_t codePoint = 0;
    float scale = 0.0f;  ///< Pixels per font unit.
    float shiftX = 0.0f; ///< Eighths of a pixel, from 0 to 1.
    float shiftY = 0.0f;

    friend bool operator<(const GlyphKey& a, const GlyphKey& b) {
        return std::tie(a.scale, a.shiftY, a.codePoint, a.shiftX) <
               std::tie(b.scale, b.shiftY, b.codePoint, b.shiftX);
    }
};

struct PlacedGlyph {
    int ordinal = 0; ///< 0 for the first glyph of the line.
    GlyphKey key;
    IntRect box; ///< In pixels; empty for a glyph without an outline.
};

class Font {
public:
    /// The file is trusted, is not copied and must outlive the font.
    explicit Font(std::span<const std::uint8_t> file) : face{file} {}

    /// Clipped to `target`. Glyphs of a size that is not positive, or is absurdly large, are left out.
    void drawTextLine(ImageView<ColorRgba8> target, std::string_view text, FloatPoint anchorPoint,
                      TextAnchor anchor, const TextStyle& style);

    /// The height of an 'x' above the baseline.
    [[nodiscard]] float xHeightPx(float sizePx) const;

    /// Lays out one line from `pen`, on its baseline, and calls `visit(PlacedGlyph)` for each code point.
    template <typename GlyphVisitor>
    void forEachGlyph(std::string_view text, float sizePx, float letterSpacing, FloatPoint pen,
                      GlyphVisitor visit) const {
        const float scale = face.scaleFor(sizePx);
        int previousGlyph = FontFace::missingGlyph;
        for (int ordinal = 0; !text.empty(); ++ordinal) {
            const char32_t codePoint = takeCodePoint(text);
            const int glyph = face.glyphOf(codePoint);
            if (ordinal > 0)
                pen.x += static_cast<float>(face.kerning(previousGlyph, glyph)) * scale;
            visit(placeGlyph(ordinal, codePoint, glyph, scale, pen));
            pen.x += static_cast<float>(face.advance(glyph)) * scale + letterSpacing;
            previousGlyph = glyph;
        }
    }

    /// The bitmap of a glyph whose box has the given size. The caller holds `cacheLock`.
    [[nodiscard]] ImageView<const ColorL8> glyphCoverage(const GlyphKey& key, int width, int height);

    LazyLock cacheLock;

private:
    [[nodiscard]] PlacedGlyph placeGlyph(int ordinal, char32_t codePoint, int glyph, float scale,
                                         FloatPoint pen) const;
    const OwnedImage<ColorL8>& cacheGlyph(OwnedImage<ColorL8> bitmap, const GlyphKey& key);

    FontFace face;
    Map<GlyphKey, OwnedImage<ColorL8>> glyphCache;
};

/// Widens `bounds` to hold a glyph's box, even an empty one. The first glyph of a line starts afresh.
void unionGlyphBox(IntRect& bounds, const PlacedGlyph& glyph);

struct GlyphBlendContext {
    IntPoint origin; ///< Added to every glyph's box.
    Font& font;
    ImageView<ColorRgba8> target;
    IntRect clip;
    ColorRgba8 color;
};

/// The caller holds the font's `cacheLock`.
void blendGlyph(const GlyphBlendContext& context, const PlacedGlyph& glyph);

} // namespace zandrel
