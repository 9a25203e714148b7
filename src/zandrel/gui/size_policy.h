/// The sizes, in pixels, that an editor may take. Each kind reads only its own fields:
///
///     SizePolicy{.kind = SizePolicy::Kind::listedScales, .defaultSize = {800, 600}, .scalesX = {1, 1.5f, 2}}
#pragma once

#include "zandrel/core/fatal.h"
#include "zandrel/graphics/geometry.h"

#include <array>
#include <initializer_list>
#include <span>

namespace zandrel {

/// Up to twelve scale factors. A list that is given none holds the factor 1.
class ScaleList {
public:
    constexpr ScaleList() = default;

    constexpr ScaleList(std::initializer_list<float> scales)
        : count{std::max<std::size_t>(scales.size(), 1)} {
        if (count > entries.size())
            fatal("too many scales");
        std::copy(scales.begin(), scales.end(), entries.begin());
    }

    [[nodiscard]] constexpr std::span<const float> all() const { return {entries.data(), count}; }

private:
    std::array<float, 12> entries{1.0f};
    std::size_t count = 1;
};

struct SizePolicy {
    enum class Kind {
        continuousScale, ///< Any scale from `minScale` to `maxScale`.
        listedScales,    ///< The scales of `scalesX`.
        freeSize,        ///< Any size from `minSize` to `maxSize`.
        separateScales,  ///< A scale of `scalesX` across and one of `scalesY` down.
    };

    Kind kind = Kind::listedScales;
    IntPoint defaultSize; ///< The size at scale 1.
    ScaleList scalesX;
    ScaleList scalesY;
    float minScale = 1.0f;
    float maxScale = 1.0f;
    IntPoint minSize;
    IntPoint maxSize;

    [[nodiscard]] bool allowsResizing() const;
    [[nodiscard]] IntPoint nearestAllowedSize(IntPoint size) const;

    /// When no allowed size fits into `size`, the result is larger than it.
    [[nodiscard]] IntPoint largestFittingSize(IntPoint size) const;
};

/// A size times a factor for each axis, with a half added and then truncated.
[[nodiscard]] IntPoint scaleSize(IntPoint size, float scaleX, float scaleY);

} // namespace zandrel
