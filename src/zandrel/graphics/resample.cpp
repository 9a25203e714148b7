#include "zandrel/graphics/resample.h"

#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

// The engine's checks are made for its own filters: they refuse, for one, a weight of exactly 0.
#define STBIR_ASSERT(condition)
#define STBIR_MALLOC(size, scratch) (static_cast<zandrel::ResampleScratch*>(scratch)->reserve(size))
#define STBIR_FREE(memory, scratch)

// The engine looks filters up by number in a table of six and has no hook for more. The first mention of that
// table is its definition, which is renamed out of the way; doing so pops the macro, and every later mention
// means our constant table. So there is no shared state to switch between calls or threads.
#define stbir__filter_info_table zandrel::resampleKernels
#pragma push_macro("stbir__filter_info_table")
#undef stbir__filter_info_table
#define stbir__filter_info_table                                                                             \
    builtInFilters [[maybe_unused]] _Pragma("pop_macro(\"stbir__filter_info_table\")")
#define stbir_filter int // The engine's enumeration cannot hold our numbers.

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

namespace zandrel {

static_assert(static_cast<int>(ResampleFilter::catmullRom) == STBIR_DEFAULT_FILTER_UPSAMPLE);
static_assert(static_cast<int>(ResampleFilter::mitchell) == STBIR_DEFAULT_FILTER_DOWNSAMPLE);
static_assert(static_cast<int>(ResampleEdge::zero) == STBIR_EDGE_ZERO);
static_assert(static_cast<int>(ResampleColorSpace::srgb) == STBIR_COLORSPACE_SRGB);

namespace {

/// The engine mirrors an axis only once, and reads outside a source that the filter reaches right across.
stbir_edge edgeAlongAxis(ResampleEdge edge, ResampleFilter filter, int sourceSize, int targetSize) {
    // Both filters that `automatic` stands for are equally wide.
    const ResampleFilter sized = filter == ResampleFilter::automatic ? ResampleFilter::mitchell : filter;
    const float ratio = static_cast<float>(targetSize) / static_cast<float>(sourceSize);
    const bool reachesAcross = stbir__get_filter_pixel_margin(static_cast<int>(sized), ratio) >= sourceSize;
    return static_cast<stbir_edge>(edge == ResampleEdge::reflect && reachesAcross ? ResampleEdge::clamp
                                                                                  : edge);
}

} // namespace

template <typename Pixel>
void resample(SourceView<Pixel> source, ImageView<Pixel> target, ResampleFilter filter,
              ResampleScratch& scratch, ResampleOptions options) {
    if (source.isEmpty() || target.isEmpty())
        return;
    constexpr int channelCount = PixelTraits<Pixel>::channelCount;
    constexpr stbir_datatype type = sizeof(ChannelOf<Pixel>) == 1 ? STBIR_TYPE_UINT8 : STBIR_TYPE_UINT16;
    const int alphaChannel =
        options.alpha == ResampleAlpha::none ? STBIR_ALPHA_CHANNEL_NONE : channelCount - 1;
    const int flags = options.alpha == ResampleAlpha::premultiplied ? STBIR_FLAG_ALPHA_PREMULTIPLIED : 0;
    const auto filterNumber = static_cast<int>(filter);
    const stbir_edge edgeAcross = edgeAlongAxis(options.edge, filter, source.width, target.width);
    const stbir_edge edgeDown = edgeAlongAxis(options.edge, filter, source.height, target.height);
    stbir_resize(source.pixels, source.width, source.height, static_cast<int>(source.pitch), target.pixels,
                 target.width, target.height, static_cast<int>(target.pitch), type, channelCount,
                 alphaChannel, flags, edgeAcross, edgeDown, filterNumber, filterNumber,
                 static_cast<stbir_colorspace>(options.colorSpace), &scratch);
}

template void resample(SourceView<ColorL8>, ImageView<ColorL8>, ResampleFilter, ResampleScratch&,
                       ResampleOptions);
template void resample(SourceView<ColorL16>, ImageView<ColorL16>, ResampleFilter, ResampleScratch&,
                       ResampleOptions);
template void resample(SourceView<ColorRgba8>, ImageView<ColorRgba8>, ResampleFilter, ResampleScratch&,
                       ResampleOptions);
template void resample(SourceView<ColorRgba16>, ImageView<ColorRgba16>, ResampleFilter, ResampleScratch&,
                       ResampleOptions);

} // namespace zandrel
