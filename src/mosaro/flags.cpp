/*
 * Interprets the flag words: whether existing storage meets a request, and which pixel format or
 * channel count a request leads to. Contradictory words are refused before a format is derived, so
 * the order of the tests in wantedDepth never has to settle a conflict there.
 */
#include "mosaro/flags.h"

#include <algorithm>
#include <array>

namespace mosaro {
namespace {

int countChannels(bool colour, bool alpha) {
    return (colour ? 3 : 1) + (alpha ? 1 : 0);
}

SampleDepth wantedDepth(DecodeFlags flags, SampleDepth otherwise) {
    if (hasAll(flags, want8Bit)) {
        return SampleDepth::bits8;
    }
    if (hasAll(flags, want16Bit)) {
        return SampleDepth::bits16;
    }
    return hasAll(flags, wantFloat32) ? SampleDepth::float32 : otherwise;
}

} // namespace

bool storageSuits(StorageFlags met, StorageFlags wanted) {
    for (const StorageFlags flag : {storeBottomUp, storeTopDown, storeContiguous}) {
        if (hasAll(wanted, flag) && !hasAll(met, flag)) {
            return false;
        }
    }
    // These fields are numbers, not single bits, and more room also serves a smaller need:
    // alignment 4 (16 bytes) satisfies 3 (8 bytes), though the two share no bit.
    const auto has = StoragePadding::of(met);
    const auto needs = StoragePadding::of(wanted);
    return has.widthMultipleLog2 >= needs.widthMultipleLog2 && has.trailingLog2 >= needs.trailingLog2 &&
           has.alignmentLog2 >= needs.alignmentLog2 && has.border >= needs.border;
}

bool isContradictory(DecodeFlags flags) {
    constexpr std::array conflicts{wantGrey | wantRgb, wantAlpha | wantNoAlpha, want8Bit | want16Bit,
                                   want8Bit | wantFloat32, want16Bit | wantFloat32};
    return std::ranges::any_of(conflicts, [flags](DecodeFlags pair) { return hasAll(flags, pair); });
}

PixelFormat applyDecodeFlags(PixelFormat format, DecodeFlags flags) {
    if (format == PixelFormat::none || isContradictory(flags)) {
        return PixelFormat::none;
    }
    // A request overrides the file, and silence keeps what it has: greyAlpha16 with wantRgb and
    // wantNoAlpha becomes rgb16.
    const bool colour = hasAll(flags, wantRgb) || (hasColour(format) && !hasAll(flags, wantGrey));
    const bool alpha = hasAll(flags, wantAlpha) || (hasAlpha(format) && !hasAll(flags, wantNoAlpha));
    return makePixelFormat(countChannels(colour, alpha), wantedDepth(flags, sampleDepth(format)));
}

int requestedChannelCount(DecodeFlags flags) {
    const bool colour = hasAll(flags, wantRgb);
    const bool alpha = hasAll(flags, wantAlpha);
    // Both questions need an answer: wantRgb alone gives 0, wantGrey with wantAlpha gives 2.
    const bool settled = (colour || hasAll(flags, wantGrey)) && (alpha || hasAll(flags, wantNoAlpha));
    return settled ? countChannels(colour, alpha) : 0;
}

} // namespace mosaro
