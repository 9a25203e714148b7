/*
 * Wraps stb_truetype, which is compiled into this source with its allocations routed to the
 * project's heap functions. The constructor finds and parses the font and keeps its vertical
 * metrics; the other methods query the parsed `info` by glyph index, so callers go through
 * `glyphOf` first.
 */
#include "zandrel/graphics/font_face.h"

#include "zandrel/core/fatal.h"
#include "zandrel/graphics/heap_block.h"

#define STBTT_STATIC
#define STBTT_assert(condition)
// Running out of memory is fatal inside `allocateHeapBlock`, so the library never receives null.
// `release` hands it the block, which `STBTT_free` returns to the same C heap.
#define STBTT_malloc(size, context) (static_cast<void*>(zandrel::allocateHeapBlock(size).release()))
#define STBTT_free(memory, context) std::free(memory)
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast" // Its casts of our macro's result would count as ours.
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace zandrel {
namespace {

constexpr std::size_t fileHeaderSize = 12;

} // namespace

FontFace::FontFace(std::span<const std::uint8_t> file) : info{heapNew<stbtt_fontinfo>()} {
    // The length is tested before the library reads the header. A file that is too short takes the
    // same negative offset as an unrecognised one; index 0 picks the first font of a collection.
    const int offset = file.size() < fileHeaderSize ? -1 : stbtt_GetFontOffsetForIndex(file.data(), 0);
    if (offset < 0 || stbtt_InitFont(info.get(), file.data(), offset) == 0)
        fatal("the font cannot be read");
    stbtt_GetFontVMetrics(info.get(), &ascentUnits, &descentUnits, &lineGapUnits);
}

FontFace::~FontFace() = default;

int FontFace::glyphOf(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(info.get(), static_cast<int>(codePoint));
}

int FontFace::advance(int glyph) const {
    int units = 0;
    stbtt_GetGlyphHMetrics(info.get(), glyph, &units, nullptr);
    return units;
}

int FontFace::kerning(int leftGlyph, int rightGlyph) const {
    return stbtt_GetGlyphKernAdvance(info.get(), leftGlyph, rightGlyph);
}

std::optional<IntRect> FontFace::outlineBox(int glyph) const {
    IntRect box;
    stbtt_GetGlyphBox(info.get(), glyph, &box.x1, &box.y1, &box.x2, &box.y2);
    // A glyph without an outline leaves all four edges at 0, which is how it is recognised.
    return box == IntRect{} ? std::nullopt : std::optional{box};
}

void FontFace::rasterize(int glyph, float scale, FloatPoint shift, ImageView<ColorL8> coverage) const {
    fillPixels(coverage, {0});
    // A `ColorL8` is a single byte, so the pitch in bytes is also the stride the library expects.
    // Scale and shift must be those the box was computed with, or the outline would not fit the
    // image.
    stbtt_MakeGlyphBitmapSubpixel(info.get(), reinterpret_cast<unsigned char*>(coverage.pixels),
                                  coverage.width, coverage.height, static_cast<int>(coverage.pitch), scale,
                                  scale, shift.x, shift.y, glyph);
}

} // namespace zandrel
