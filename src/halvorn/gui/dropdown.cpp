/*
 * Shows a parameter's values as a list that folds down to its first row. Hit testing, clicks and
 * hover colours all go through the same row lookup, which depends on whether the list is open, so
 * hidden rows neither react nor light up. Drawing fills each shown row's background and opacity,
 * then puts the picture or label on top.
 */
#include "halvorn/gui/dropdown.h"

#include "zandrel/controls/parameter_edits.h"
#include "zandrel/graphics/blend.h"
#include "zandrel/gui/context.h"

namespace halvorn {

using namespace zandrel;

namespace {

// The loop follows the target's size, so the picture must be at least as large.
void blendPictureRounded(PictureView picture, ImageView<ColorRgba8> target) {
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x)
            target.at(x, y) = blendRounded(target.at(x, y), picture.at(x, y), picture.at(x, y).a);
    }
}

} // namespace

UIDropdown::UIDropdown(UIContext& editorContext, IntegerParameter& controlled, Font& labelFont,
                       std::span<const std::string_view> valueLabels)
    : PointerFollowing{editorContext, ElementFlags::drawsRaw, controlled}, choice{controlled},
      font{labelFont}, labels{valueLabels} {}

void UIDropdown::setPicture(OwnedImage<ColorRgba8> newPicture) {
    drawPicture = true;
    drawLabels = false;
    picture = std::move(newPicture);
    // The view is taken after the move, from the member that now owns the pixels.
    scaledPicture.emplace(picture.view());
    updateLayout();
    invalidateAll();
}

void UIDropdown::updateLayout() {
    // Fits the picture to the rows and not to the element, so that its parts line up with
    // `rectOf`. Ten choices in a height of 103 give rows of 10 and a picture 100 high.
    if (scaledPicture)
        scaledPicture->fit({width(), rows().count() * rows().rowHeight()}, context().sharedResampler());
}

// Closed, only row 0 counts. An empty `row` never equals 0, so a point outside the rows gives
// nothing in either state.
std::optional<int> UIDropdown::shownRowAt(int y) const {
    const std::optional<int> row = rows().rowAt(y);
    return open || row == 0 ? row : std::nullopt;
}

bool UIDropdown::hitTest(IntPoint point) const {
    return UIElement::hitTest(point) && shownRowAt(point.y).has_value();
}

MousePressResult UIDropdown::handleMouseDown(IntPoint point, MouseButton, bool, MouseState state) {
    const std::optional<int> row = shownRowAt(point.y);
    if (!row && !open)
        return MousePressResult::notHandled;
    // Decided before anything changes: a plain press on a closed list opens it, and any other
    // handled press leaves it closed, including an Alt-press and a press on an open list beside
    // its rows.
    const bool unfolds = !open && !state.altDown;
    if (row && state.altDown)
        resetToDefault(parameter);
    else if (row && open)
        setInOneGesture(choice, choice.minimum() + *row);
    setOpen(unfolds);
    return MousePressResult::takenStartDrag;
}

void UIDropdown::setOpen(bool nowOpen) {
    if (std::exchange(open, nowOpen) != nowOpen)
        invalidateAll();
}

ColorRgba8 UIDropdown::rowColor(int row, int selected) const {
    // The pointer's row takes precedence over the selected one. `lastPointer` is consulted only
    // while hovered.
    if (isHovered() && shownRowAt(lastPointer.y) == row)
        return open ? hoverColor : selectedColor;
    return open && row == selected ? selectedColor : itemColor;
}

void UIDropdown::drawIntoBuffer(ImageView<ColorRgba8> color, ImageView<ColorL8> opacity) {
    const ChoiceRows list = rows();
    const int selected = choice.selectedIndex();
    const int shownRows = open ? list.count() : std::min(list.count(), 1);
    for (int row = 0; row < shownRows; ++row) {
        const IntRect area = list.rectOf(row);
        const ColorRgba8 background = rowColor(row, selected);
        fillPixels(color.crop(area), background);
        // Pictures and labels go into `color` alone, so the whole row has its background's
        // opacity.
        fillPixels(opacity.crop(area), {background.a});
        drawItem(color, area, open ? row : selected);
    }
}

void UIDropdown::drawItem(ImageView<ColorRgba8> color, IntRect area, int item) const {
    // The source row follows the item and the target follows the area: closed with item 3
    // selected, the picture's fourth row is drawn in the first row's place.
    if (drawPicture && scaledPicture)
        blendPictureRounded(scaledPicture->view().crop(rows().rectOf(item)), color.crop(area));
    if (drawLabels && item < std::ssize(labels)) {
        const FloatPoint center = toFloat(area.origin()) + toFloat(area.size()) * 0.5f;
        font.drawTextLine(color, labels[item], center, TextAnchor::center,
                          {.sizePx = textSize, .color = textColor});
    }
}

} // namespace halvorn
