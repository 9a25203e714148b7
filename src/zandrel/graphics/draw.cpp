/*
 * Paints rectangles, discs and ring sectors by working out how much of a pixel the shape covers,
 * turning that into a blend weight and blending the value in. Rectangles are cut into edge strips
 * and an inner part, which go through `coverRect` and are clipped there. Discs and rings walk a
 * clipped square with `forEachPixelAround` and judge a pixel by its offset from the centre. The
 * view's pixels are the only state, so shapes painted later blend over earlier ones.
 */
#include "zandrel/graphics/draw.h"

#include "zandrel/graphics/blend.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace zandrel {
namespace {

// An exponent above 1 holds the fade back near the inner radius. Halfway through the rim, in
// squared distance, 0.5 to the power 1.2 is about 0.435, which leaves a coverage of 0.565 where
// plain division leaves 0.5.
constexpr float softDiscExponent = 1.2f;

// Clipping turns an inverted rectangle into an empty one, so corners given in the other order
// would draw nothing without this.
constexpr IntRect sortedRect(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

template <typename Pixel>
void coverRect(ImageView<Pixel> view, IntRect area, Pixel value, float coverage) {
    const auto weight = coverageWeight<Pixel>(coverage);
    // Full weight stores the value without reading the old pixels, and zero weight touches
    // nothing.
    if (weight == fullWeight<Pixel>)
        fillPixels(view.clip(area), value);
    else if (weight != 0)
        blendPixels(view.clip(area), value, weight);
}

/// A rectangle along one axis: the pixels in which it starts and ends, and how much of each it covers.
struct Extent {
    Extent(float a, float b, int viewSize) {
        // An end beyond the pixels next to the view looks the same wherever it lies.
        const auto nearView = [=](float position) {
            // Clamping comes before the casts to int, so even infinite ends convert. -1 and
            // `viewSize` are the nearest pixels outside the view, so whatever is painted there is
            // clipped away.
            return std::clamp(position, -1.0f, static_cast<float>(viewSize));
        };
        const float low = nearView(std::min(a, b));
        const float high = nearView(std::max(a, b));
        first = static_cast<int>(std::floor(low));
        last = static_cast<int>(std::floor(high));
        // From 2.25 to 5.5, pixel 2 is covered by 0.75 and pixel 5 by 0.5. An end exactly at 5
        // gives pixel 5 a coverage of 0.
        firstCoverage = static_cast<float>(first + 1) - low;
        lastCoverage = high - static_cast<float>(last);
    }

    int first, last;
    float firstCoverage, lastCoverage;
};

template <typename Pixel>
void coverSmoothRect(ImageView<Pixel> view, float x1, float y1, float x2, float y2, Pixel value,
                     float alpha) {
    // A NaN would pass through the clamp in `Extent` and reach a cast to int, which is undefined.
    if (std::isunordered(x1, x2) || std::isunordered(y1, y2))
        return;
    const Extent x{x1, x2, view.width};
    const Extent y{y1, y2, view.height};
    const float left = x.firstCoverage * alpha;
    const float right = x.lastCoverage * alpha;

    const auto coverEdgeRow = [&](int row, float coverage) {
        coverRect(view, IntRect::fromSize(x.first, row, 1, 1), value, left * coverage);
        // When both ends share a column this rectangle is inverted, and clipping makes it empty.
        coverRect(view, {x.first + 1, row, x.last, row + 1}, value, alpha * coverage);
        coverRect(view, IntRect::fromSize(x.last, row, 1, 1), value, right * coverage);
    };
    coverEdgeRow(y.first, y.firstCoverage);
    coverRect(view, {x.first, y.first + 1, x.first + 1, y.last}, value, left);
    coverRect(view, {x.last, y.first + 1, x.last + 1, y.last}, value, right);
    coverEdgeRow(y.last, y.lastCoverage);
    // Sorting matters when both ends share a pixel: from 4.2 to 4.6, the columns 5 to 4 become 4
    // to 5, so column 4 is filled at full `alpha` over its faint edges. With ends in neighbouring
    // columns the inner part is empty.
    coverRect(view, sortedRect(x.first + 1, y.first + 1, x.last, y.last), value, alpha);
}

/// Calls `paint(pixel, offset from the centre)` for the pixels of the square around a circle.
template <typename Pixel, typename Paint>
void forEachPixelAround(ImageView<Pixel> view, FloatPoint center, float radius, Paint paint) {
    // The extra pixel on each side makes up for the conversion to int and the exclusive upper
    // bound. With centre 10.5 and radius 3, pixel 13 lies inside the circle, but a bound of 13.5
    // cut to 13 would skip it.
    const IntRect square{
        saturatingCast<int>(center.x - radius - 1.0f), saturatingCast<int>(center.y - radius - 1.0f),
        saturatingCast<int>(center.x + radius + 1.0f), saturatingCast<int>(center.y + radius + 1.0f)};
    const IntRect area = intersection(square, view.bounds());
    if (area.isEmpty())
        return;
    for (int y = area.y1; y < area.y2; ++y) {
        for (int x = area.x1; x < area.x2; ++x)
            paint(view.at(x, y), toFloat({x, y}) - center);
    }
}

/// `fade(part, whole)` goes from 0 to 1 over the rim, which it is given in squared distances.
template <typename Pixel, typename Fade>
void coverDisc(ImageView<Pixel> view, FloatPoint center, float innerRadius, float outerRadius, Pixel value,
               float alpha, Fade fade) {
    const float innerSquared = innerRadius * innerRadius;
    const float outerSquared = outerRadius * outerRadius;
    const auto innerWeight = coverageWeight<Pixel>(1.0f, alpha);
    forEachPixelAround(view, center, outerRadius, [&](Pixel& pixel, FloatPoint offset) {
        const float distanceSquared = squaredLength(offset);
        if (distanceSquared < innerSquared) {
            pixel = blend(pixel, value, innerWeight);
        } else if (distanceSquared < outerSquared) {
            // With radii 3 and 5, a pixel at distance 4 is (16 - 9) / (25 - 9) = 0.4375 through
            // the rim and keeps a coverage of 0.5625. Equal radii never get here, so `whole` is
            // not 0.
            const float coverage = 1.0f - fade(distanceSquared - innerSquared, outerSquared - innerSquared);
            pixel = blend(pixel, value, coverageWeight<Pixel>(coverage, alpha));
        }
    });
}

float plusFullTurn(float angle) {
    return static_cast<float>(static_cast<double>(angle) + 2.0 * std::numbers::pi);
}

class AngleRange {
public:
    AngleRange(float from, float to) : start{from}, end{to < from ? plusFullTurn(to) : to} {
        // `atan2` gives -pi to pi and `coverage` also tries one turn more, so a range that starts
        // below -pi is moved up by a turn. From -4 to -3.5 becomes about 2.28 to 2.78.
        if (static_cast<double>(std::min(start, end)) < -std::numbers::pi) {
            start = plusFullTurn(start);
            end = plusFullTurn(end);
        }
    }

    /// Fades over one pixel of arc at each end.
    [[nodiscard]] float coverage(FloatPoint offset, float distance) const {
        float angle = std::atan2(offset.y, offset.x);
        // A range may run past pi: from 3 to -3 is stored as 3 to about 3.28, and a pixel at -3.1
        // is found there as about 3.18.
        if (!contains(angle))
            angle = plusFullTurn(angle);
        if (!contains(angle))
            return 0.0f;
        // One pixel of arc spans 1 / distance radians: 0.02 at distance 50, so a pixel 0.01 past
        // the start gets 0.5. At the centre this is infinite, and the first branch then returns 0.
        const float pixelAngle = 1.0f / distance;
        if (angle < start + pixelAngle)
            return (angle - start) * distance;
        return angle + pixelAngle > end ? (end - angle) * distance : 1.0f;
    }

private:
    [[nodiscard]] bool contains(float angle) const { return start <= angle && angle <= end; }

    float start, end;
};

} // namespace

void fillRectSmooth(ImageView<ColorRgba8> view, float x1, float y1, float x2, float y2, ColorRgba8 color,
                    float alpha) {
    coverSmoothRect(view, x1, y1, x2, y2, color, alpha);
}

void fillRectSmoothDepth(ImageView<ColorL16> view, float x1, float y1, float x2, float y2,
                         std::uint16_t value, float alpha) {
    coverSmoothRect(view, x1, y1, x2, y2, ColorL16{value}, alpha);
}

void fillRectDepth(ImageView<ColorL16> view, int x1, int y1, int x2, int y2, std::uint16_t value,
                   float alpha) {
    coverRect(view, sortedRect(x1, y1, x2, y2), ColorL16{value}, alpha);
}

void fillRingSector(ImageView<ColorRgba8> view, float cx, float cy, float innerRadius, float outerRadius,
                    float startAngle, float endAngle, ColorRgba8 color) {
    // Equal angles mean no sector, not a whole ring; for that the ends must be a full turn apart.
    if (startAngle == endAngle)
        return;
    const AngleRange angles{startAngle, endAngle};
    forEachPixelAround(view, {cx, cy}, outerRadius, [&](ColorRgba8& pixel, FloatPoint offset) {
        const float distance = std::sqrt(squaredLength(offset));
        if (innerRadius <= distance && distance < outerRadius) {
            // With radii 5 and 10, a distance of 5.25 gives 0.25, 7 gives 1 and 9.25 gives 0.75.
            const float radial = distance + 1.0f > outerRadius ? outerRadius - distance
                                                               : std::min(distance - innerRadius, 1.0f);
            pixel =
                blend(pixel, color, coverageWeight<ColorRgba8>(radial * angles.coverage(offset, distance)));
        }
    });
}

void fillRimmedDisc(ImageView<ColorRgba8> view, float cx, float cy, float innerRadius, float outerRadius,
                    ColorRgba8 color, float alpha) {
    coverDisc(view, {cx, cy}, innerRadius, outerRadius, color, alpha, std::divides{});
}

void fillRimmedDisc(ImageView<ColorL16> view, float cx, float cy, float innerRadius, float outerRadius,
                    std::uint16_t value, float alpha) {
    coverDisc(view, {cx, cy}, innerRadius, outerRadius, ColorL16{value}, alpha, std::divides{});
}

void fillSoftDisc(ImageView<ColorL16> view, float cx, float cy, float innerRadius, float outerRadius,
                  std::uint16_t value, float alpha) {
    coverDisc(view, {cx, cy}, innerRadius, outerRadius, ColorL16{value}, alpha, [](float part, float whole) {
        return static_cast<float>(
            std::pow(static_cast<double>(1.0f / whole * part), double{softDiscExponent}));
    });
}

} // namespace zandrel
