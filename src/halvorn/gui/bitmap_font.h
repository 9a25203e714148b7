/// Small lettering from built-in one-bit fonts, for labels on which an outline font would be blurry.
/// Any thread may draw, and nothing allocates.
#pragma once

#include "zandrel/graphics/image_view.h"

#include <string_view>

namespace halvorn {

enum class BitmapFont {
    tiny5x5, ///< Only the capitals, the digits 0 to 6, '#', '-' and '.'.
    pc8x8,   ///< Code page 437.
    pc8x16,  ///< Code page 437.
};

/// Draws one glyph for each byte of `text`, clipped to the view. The colour's alpha is the opacity, and is
/// also stored in every pixel that is inked. `extraSpacing` is in pixels of the view, whatever the scale.
void drawBitmapText(zandrel::ImageView<zandrel::ColorRgba8> view, BitmapFont font, std::string_view text,
                    zandrel::ColorRgba8 color, zandrel::IntPoint topLeft, int extraSpacing, float scale);

} // namespace halvorn
