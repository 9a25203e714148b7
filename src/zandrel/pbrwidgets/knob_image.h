/// The picture of a knob's body: a row of square frames, in one of two layouts.
///
/// - Five frames of 8 bits: coverage (red), base colour, depth (mean of the colours), material,
///   emissive (red).
/// - Three frames of 16 bits: base colour, depth (green), material, each with the coverage in alpha.
///
/// It never changes, so any number of knobs and threads may share one. It must outlive those knobs.
#pragma once

#include "zandrel/core/memory.h"
#include "zandrel/pbrwidgets/decoded_image.h"

#include <variant>

namespace zandrel {

class KnobImage {
public:
    enum class FiveFrame { coverage, baseColor, depth, material, emissive, count };
    enum class ThreeFrame { baseColor, depth, material, count };

    /// The strip holds all the frames of its layout.
    explicit KnobImage(OwnedImage<ColorRgba8> fiveFrames);
    explicit KnobImage(OwnedImage<ColorRgba16> threeFrames);

    [[nodiscard]] bool hasFiveFrameLayout() const { return holds_alternative<OwnedImage<ColorRgba8>>(strip); }

    /// The base colour's alpha is the emissive amount, and the material's is full.
    [[nodiscard]] ImageView<const ColorRgba8> frame(FiveFrame which) const;

    /// The colours are premultiplied by the coverage.
    [[nodiscard]] ImageView<const ColorRgba16> frame(ThreeFrame which) const;

private:
    std::variant<OwnedImage<ColorRgba8>, OwnedImage<ColorRgba16>> strip;
};

/// Null when the file cannot be decoded, or is too narrow for its frames.
[[nodiscard]] Owned<KnobImage> loadKnobImage(PictureFile file);

} // namespace zandrel
