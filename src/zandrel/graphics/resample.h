/// Fits a picture of `ColorL8`, `ColorL16`, `ColorRgba8` or `ColorRgba16` to another size.
///
/// Only the scratch allocates. Any number of threads may resample at once, each with a scratch of its own.
#pragma once

#include "zandrel/graphics/image_view.h"
#include "zandrel/graphics/resample_kernels.h"
#include "zandrel/graphics/resample_scratch.h"

namespace zandrel {

/// What the fourth channel of an RGBA picture means.
enum class ResampleAlpha {
    none,          ///< A channel like the others.
    straight,      ///< Coverage: colours count in proportion to it.
    premultiplied, ///< Coverage by which the colours are already multiplied.
};

enum class ResampleColorSpace { linear, srgb };

/// What lies beyond the source's edges. An axis too short to be reflected as far as the filter reaches is
/// clamped instead.
enum class ResampleEdge { clamp = 1, reflect, wrap, zero };

struct ResampleOptions {
    ResampleAlpha alpha = ResampleAlpha::none;
    ResampleColorSpace colorSpace = ResampleColorSpace::linear;
    ResampleEdge edge = ResampleEdge::clamp;
};

/// For a picture that is laid over others by its alpha.
constexpr ResampleOptions srgbWithAlpha{ResampleAlpha::straight, ResampleColorSpace::srgb};

/// Fills `target` from all of `source`, filtering even at equal sizes. An empty source draws nothing.
template <typename Pixel>
void resample(SourceView<Pixel> source, ImageView<Pixel> target, ResampleFilter filter,
              ResampleScratch& scratch, ResampleOptions options = {});

/// As `resample`, but a picture that already has the right size is copied exactly.
template <typename Pixel>
void resampleOrCopy(SourceView<Pixel> source, ImageView<Pixel> target, ResampleFilter filter,
                    ResampleScratch& scratch, ResampleOptions options = {}) {
    if (source.size() == target.size())
        copyPixels(source, target);
    else
        resample(source, target, filter, scratch, options);
}

} // namespace zandrel
