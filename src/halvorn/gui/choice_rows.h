/// An element divided into equal rows, one for each choice of a parameter, from the top down. Pixels left
/// over below the last belong to none, so an element with less height than choices has no rows at all.
#pragma once

#include "zandrel/graphics/geometry.h"

#include <optional>

namespace halvorn {

class ChoiceRows {
public:
    ChoiceRows(zandrel::IntPoint elementSize, int choiceCount)
        : rowSize{elementSize.x, elementSize.y / choiceCount}, rowCount{rowSize.y > 0 ? choiceCount : 0} {}

    [[nodiscard]] int count() const { return rowCount; }
    [[nodiscard]] int rowHeight() const { return rowSize.y; }

    [[nodiscard]] zandrel::IntRect rectOf(int row) const {
        return zandrel::IntRect::fromSize(0, row * rowSize.y, rowSize.x, rowSize.y);
    }

    [[nodiscard]] std::optional<int> rowAt(int y) const {
        if (y < 0 || y >= rowCount * rowSize.y)
            return std::nullopt;
        return y / rowSize.y;
    }

private:
    zandrel::IntPoint rowSize;
    int rowCount;
};

} // namespace halvorn
