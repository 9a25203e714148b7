/// Points and rectangles, in pixels. The origin is at the top left and y grows downwards.
#pragma once

#include <algorithm>

namespace zandrel {

template <typename Number>
struct Point {
    Number x = 0;
    Number y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, Number factor) { return {a.x * factor, a.y * factor}; }

    friend constexpr Number dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    friend constexpr Number cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
    friend constexpr Number squaredLength(Point a) { return dot(a, a); }

    /// A quarter turn, clockwise on the screen.
    friend constexpr Point perpendicular(Point a) { return {-a.y, a.x}; }
};

using IntPoint = Point<int>;
using FloatPoint = Point<float>;

[[nodiscard]] constexpr FloatPoint toFloat(IntPoint point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

/// The pixels with x1 <= x < x2 and y1 <= y < y2.
struct IntRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    [[nodiscard]] static constexpr IntRect fromSize(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }

    [[nodiscard]] constexpr int width() const { return x2 - x1; }
    [[nodiscard]] constexpr int height() const { return y2 - y1; }
    [[nodiscard]] constexpr IntPoint origin() const { return {x1, y1}; }
    [[nodiscard]] constexpr IntPoint size() const { return {width(), height()}; }

    /// Tests equality, not order: an inverted rectangle is not empty.
    [[nodiscard]] constexpr bool isEmpty() const { return x1 == x2 || y1 == y2; }

    [[nodiscard]] constexpr bool contains(IntPoint point) const {
        return x1 <= point.x && point.x < x2 && y1 <= point.y && point.y < y2;
    }

    /// Compares the edges only, so an empty rectangle is inside or not by where it lies.
    [[nodiscard]] constexpr bool contains(IntRect other) const {
        return x1 <= other.x1 && y1 <= other.y1 && other.x2 <= x2 && other.y2 <= y2;
    }

    [[nodiscard]] constexpr IntRect translated(IntPoint offset) const {
        return {x1 + offset.x, y1 + offset.y, x2 + offset.x, y2 + offset.y};
    }

    friend constexpr bool operator==(IntRect, IntRect) = default;
};

/// An empty operand is returned as it is; disjoint rectangles give an empty one at the larger corner.
[[nodiscard]] constexpr IntRect intersection(IntRect a, IntRect b) {
    if (a.isEmpty())
        return a;
    if (b.isEmpty())
        return b;
    const int x1 = std::max(a.x1, b.x1);
    const int y1 = std::max(a.y1, b.y1);
    return {x1, y1, std::max(x1, std::min(a.x2, b.x2)), std::max(y1, std::min(a.y2, b.y2))};
}

/// The smallest rectangle that holds both; an empty operand takes no part.
[[nodiscard]] constexpr IntRect boundingBox(IntRect a, IntRect b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

} // namespace zandrel
