/*
 * Packs hand-drawn letters, digits and signs into a table of five bytes per character code. The
 * drawings are strips of text in which a glyph occupies the same columns in five rows.
 * drawTinyFont cuts out those columns for each listed code, and packRow turns them into bits.
 * Codes that no strip lists, such as lower-case letters, stay zero and so blank.
 */
#include "artwork/bitmap_fonts.h"

#include <array>
#include <string_view>

namespace artwork {
namespace {

constexpr std::size_t side = 5;

/// Glyphs side by side, with a column of spaces between them.
struct Strip {
    // The position of a code in this text is the position of its glyph in the rows, so both must
    // be kept in the same order.
    std::string_view codes;
    // A row needs six characters per glyph less the last space, which is 77 for 13 glyphs; a wrong
    // spacing would shift the glyphs after it.
    std::array<std::string_view, side> rows;
};

// clang-format off
constexpr Strip strips[] = {
    {"ABCDEFGHIJKLM", {
        "..##. .###. ..### .###. .#### .#### ..### .#..# .###. ...## .#..# .#... #...#",
        ".#..# .#..# .#... .#..# .#... .#... .#... .#..# ..#.. ....# .#.#. .#... ##.##",
        ".#### .###. .#... .#..# .###. .###. .#.## .#### ..#.. ....# .##.. .#... #.#.#",
        ".#..# .#..# .#... .#..# .#... .#... .#..# .#..# ..#.. .#..# .#.#. .#... #...#",
        ".#..# .###. ..### .###. .#### .#... ..### .#..# .###. ..##. .#..# .#### #...#"}},
    {"NOPQRSTUVWXYZ", {
        ".#..# ..##. .###. ..##. .###. ..### ##### .#..# #...# #...# #...# #...# .####",
        ".##.# .#..# .#..# .#..# .#..# .#... ..#.. .#..# #...# #...# .#.#. .#.#. ....#",
        ".#.## .#..# .###. .#..# .###. ..##. ..#.. .#..# .#.#. #.#.# ..#.. ..#.. ..##.",
        ".#..# .#..# .#... .#.#. .#.#. ....# ..#.. .#..# .#.#. ##.## .#.#. ..#.. .#...",
        ".#..# ..##. .#... ..#.# .#..# .###. ..#.. ..##. ..#.. #...# #...# ..#.. .####"}},
    {"0123456#-.", {
        ".###. ..#.. .###. .###. .#.#. .###. .###. .#.#. ..... .....",
        ".#.#. .##.. ...#. ...#. .#.#. .#... .#... ##### ..... .....",
        ".#.#. ..#.. .###. ..##. .###. .###. .###. .#.#. .###. .....",
        ".#.#. ..#.. .#... ...#. ...#. ...#. .#.#. ##### ..... .....",
        ".###. .###. .###. .###. ...#. .###. .###. .#.#. ..... ..#.."}},
};
// clang-format on

std::uint8_t packRow(std::string_view marks) {
    // The leftmost mark ends up in bit 4 and the upper three bits stay clear, so \".###.\" becomes
    // 14.
    int bits = 0;
    for (const char mark : marks)
        bits = bits << 1 | (mark == '#' ? 1 : 0);
    return static_cast<std::uint8_t>(bits);
}

} // namespace

Bytes drawTinyFont() {
    Bytes table(glyphsPerFont * side);
    for (const Strip& strip : strips) {
        for (std::size_t glyph = 0; glyph < strip.codes.size(); ++glyph) {
            // The top row of C, the third glyph, starts at column 12 and reads \"..###\", so entry
            // 67 * 5 = 335 becomes 7.
            for (std::size_t y = 0; y < side; ++y)
                table[strip.codes[glyph] * side + y] =
                    packRow(strip.rows[y].substr(glyph * (side + 1), side));
        }
    }
    return table;
}

} // namespace artwork
