/// Plain twins of the vector kernels of the graphics and canvas modules: a pixel and a channel at a time.
#pragma once

#include "zandrel/canvas/blend_mode.h"
#include "zandrel/canvas/span_filler.h"
#include "zandrel/graphics/mipmap_filters.h"

#include <vector>

namespace support {

template <typename Pixel>
void referenceHalveImage(zandrel::MipmapQuality quality, zandrel::SourceView<Pixel> source,
                         zandrel::ImageView<Pixel> target);

class ReferenceCoverageRow {
public:
    void prepare(int width);
    void add(int column, int area);

    /// Paints a `SolidFill`, `LinearFill` or `EllipticalFill`, and leaves the row empty.
    template <typename Fill>
    void fillSpan(const Fill& fill, zandrel::WindingRule rule, std::span<zandrel::ColorRgba8> row, int y);

private:
    std::vector<int> deltas;
    std::vector<char> groupIsTouched;
};

zandrel::ColorRgba8 referenceCombine(zandrel::BlendMode mode, zandrel::ColorRgba8 source,
                                     zandrel::ColorRgba8 target);

} // namespace support
