#pragma once

#include "artwork/files.h"
#include "artwork/surface.h"
#include "zandrel/graphics/font.h"

#include <string_view>

namespace artwork {

enum class Align { left, center, right };

/// In design units.
struct Type {
    float capHeight;
    float letterSpacing;
    Finish finish;
};

/// Prints lines of text onto a surface.
class Lettering {
public:
    Lettering(Surface& printed, Bytes faceFile);

    /// The anchor lies on the baseline.
    void print(std::string_view text, Point anchor, const Type& type, Align align = Align::center);

private:
    /// The pixels that the text covers when its pen starts at the origin.
    [[nodiscard]] zandrel::IntRect measure(std::string_view text, const zandrel::TextStyle& style) const;

    Surface& surface;
    Bytes file;
    zandrel::Font font{file};
};

} // namespace artwork
