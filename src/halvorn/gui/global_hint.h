/// One line that names the parameter being edited or hovered anywhere in the editor, with its value, for a
/// few seconds after the last change. A message can take its place for a while.
///
/// The `show` functions and the two flags are for any thread. Automation alone shows nothing, and never
/// waits for the line's lock.
#pragma once

#include "zandrel/controls/listening_element.h"
#include "zandrel/core/map.h"
#include "zandrel/graphics/font.h"

#include <limits>

namespace halvorn {

class UIGlobalHint : public zandrel::ListeningElement<> {
public:
    /// The list is copied, the font is not. Parameters that the host may not automate are not followed.
    UIGlobalHint(zandrel::UIContext& editorContext, std::span<zandrel::Parameter* const> followed,
                 zandrel::Font& textFont);

    double displayTime = 4.0; ///< Seconds.
    float textSize = 15;      ///< Pixels, as are the three below.
    float textOffsetX = 0;    ///< From the element's centre to the middle of the baseline.
    float textOffsetY = 0;
    float letterSpacing = 0;
    zandrel::ColorRgba8 parameterTextColor{200, 200, 210, 200};
    zandrel::ColorRgba8 messageColor{200, 100, 100, 200};
    std::atomic<bool> showOnEdit = true;
    std::atomic<bool> showOnHover = false;

    /// Keeps the first 256 bytes.
    void showMessage(std::string_view newMessage, int durationMs);

    /// `index` is a position in the constructor's list.
    void showHoveredParameter(int index);
    void showEditedParameter(int index);

    void stepAnimation(double dt, double time) override;
    void drawRawLayer(zandrel::ImageView<zandrel::ColorRgba8> layer, zandrel::DirtyRects rects) override;

private:
    struct Line {
        std::array<char, 256> bytes{};
        std::size_t length = 0;

        [[nodiscard]] std::string_view view() const { return {bytes.data(), length}; }
        void append(std::string_view part, std::size_t maxLength);
    };

    static constexpr int noParameter = -1;

    void valueChanged(zandrel::Parameter& parameter) override;
    void editStarted(zandrel::Parameter& parameter) override;
    void editEnded(zandrel::Parameter& parameter) override;
    void hoverStarted(zandrel::Parameter& parameter) override;

    [[nodiscard]] int indexOf(const zandrel::Parameter& followed) const {
        return *parameterIndexMap.find(&followed);
    }
    void showParameters(int first, int second);
    void appendParameter(int index);

    zandrel::Font& font;
    zandrel::GrowArray<zandrel::Parameter*> parameters;
    zandrel::Map<const zandrel::Parameter*, int> parameterIndexMap;
    std::vector<std::atomic<bool>> beingEdited;
    bool visible = false;

    zandrel::LazyLock textLock; ///< Guards everything below.
    Line text;
    bool textChanged = false;
    double textAge = std::numeric_limits<double>::infinity(); ///< Seconds.
    int lastEditedIndex = noParameter;
    int previousEditedIndex = noParameter;
    Line message;
    double messageTimer = 0; ///< Seconds left.
};

} // namespace halvorn
