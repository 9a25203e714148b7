/// The outlines and metrics of a TrueType or OpenType file. Metrics are in font units, y upwards.
///
/// Any number of threads may use a face at once; only `rasterize` allocates.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/graphics/image_view.h"

#include <cstdint>
#include <optional>
#include <span>

struct stbtt_fontinfo;

namespace zandrel {

class FontFace {
public:
    /// The glyph that stands in for every code point the face lacks.
    static constexpr int missingGlyph = 0;

    /// The file is trusted, is not copied and must outlive the face. One that is not a font is fatal.
    explicit FontFace(std::span<const std::uint8_t> file);
    ~FontFace();

    [[nodiscard]] int ascent() const { return ascentUnits; }
    [[nodiscard]] int descent() const { return descentUnits; }
    [[nodiscard]] int lineGap() const { return lineGapUnits; }

    /// Pixels per font unit when ascent and descent together take `sizePx`.
    [[nodiscard]] float scaleFor(float sizePx) const {
        return sizePx / static_cast<float>(ascentUnits - descentUnits);
    }

    [[nodiscard]] int glyphOf(char32_t codePoint) const;
    [[nodiscard]] int advance(int glyph) const;
    [[nodiscard]] int kerning(int leftGlyph, int rightGlyph) const;

    /// Nothing for a glyph without an outline, such as the space.
    [[nodiscard]] std::optional<IntRect> outlineBox(int glyph) const;

    /// `coverage` has the size of the scaled and shifted outline box.
    void rasterize(int glyph, float scale, FloatPoint shift, ImageView<ColorL8> coverage) const;

private:
    Owned<stbtt_fontinfo> info;
    int ascentUnits = 0;
    int descentUnits = 0;
    int lineGapUnits = 0;
};

} // namespace zandrel
