/*
 * Shows a line about the parameter being hovered or edited, or a timed message that takes its
 * place. Parameter callbacks and `showMessage` write the text and restart its clock, the animation
 * step ages it and asks for a redraw when something visible changes, and drawing works from a
 * copy. The lines and their timers are shared under `textLock`.
 */
#include "halvorn/gui/global_hint.h"

namespace halvorn {

using namespace zandrel;

namespace {

constexpr std::size_t longestParameterText = 255;

} // namespace

// `maxLength` limits the whole line, not the part: at length 250 with a limit of 255, a part of 10
// bytes is cut to 5. The length must not already exceed the limit, or the unsigned subtraction
// wraps.
void UIGlobalHint::Line::append(std::string_view part, std::size_t maxLength) {
    length += part.copy(bytes.data() + length, maxLength - length);
}

UIGlobalHint::UIGlobalHint(UIContext& editorContext, std::span<Parameter* const> followed, Font& textFont)
    : ListeningElement{editorContext, ElementFlags::drawsRaw | ElementFlags::animated}, font{textFont},
      beingEdited(followed.size()) {
    for (Parameter* parameter : followed) {
        parameterIndexMap.insert(parameter, static_cast<int>(parameters.size()));
        parameters.append(parameter);
        // Every parameter gets an index, but only those that the host may automate are listened
        // to.
        if (parameter->hostMayAutomate())
            listenTo(*parameter);
    }
}

void UIGlobalHint::valueChanged(Parameter& parameter) {
    // Changes outside an edit, such as host automation, are not shown.
    if (showOnEdit && beingEdited[indexOf(parameter)])
        showEditedParameter(indexOf(parameter));
}

void UIGlobalHint::editStarted(Parameter& parameter) {
    if (showOnEdit)
        beingEdited[indexOf(parameter)] = true;
}

void UIGlobalHint::editEnded(Parameter& parameter) {
    // Cleared whatever `showOnEdit` says, so turning that off in the middle of an edit leaves no
    // flag behind.
    beingEdited[indexOf(parameter)] = false;
}

void UIGlobalHint::hoverStarted(Parameter& parameter) {
    if (showOnHover)
        showHoveredParameter(indexOf(parameter));
}

void UIGlobalHint::showMessage(std::string_view newMessage, int durationMs) {
    const std::lock_guard guard{textLock};
    message.length = 0;
    message.append(newMessage, message.bytes.size());
    messageTimer = durationMs * 0.001;
    invalidateAll();
}

void UIGlobalHint::showHoveredParameter(int index) {
    const std::lock_guard guard{textLock};
    showParameters(index, noParameter);
}

void UIGlobalHint::showEditedParameter(int index) {
    const std::lock_guard guard{textLock};
    // Remembers the last two different parameters. If A is edited and then B, B is shown first,
    // followed by A as long as A's edit is still going on; moving A again swaps them.
    if (index != lastEditedIndex)
        previousEditedIndex = std::exchange(lastEditedIndex, index);
    const bool twoAtOnce = previousEditedIndex != noParameter && beingEdited[previousEditedIndex];
    showParameters(index, twoAtOnce ? previousEditedIndex : noParameter);
}

// The caller holds `textLock`. Both parameters share one limit, so a long first one can cut off
// the second.
void UIGlobalHint::showParameters(int first, int second) {
    textChanged = true;
    textAge = 0;
    text.length = 0;
    appendParameter(first);
    if (second != noParameter) {
        text.append("   ", longestParameterText);
        appendParameter(second);
    }
}

void UIGlobalHint::appendParameter(int index) {
    const Parameter& parameter = *parameters[index];
    std::array<char, longestParameterText + 1> valueText;
    for (const std::string_view part : {parameter.displayName(), std::string_view{" = "},
                                        parameter.displayValue(valueText), parameter.unitLabel()})
        text.append(part, longestParameterText);
}

void UIGlobalHint::stepAnimation(double dt, double) {
    const std::lock_guard guard{textLock};
    const bool wasVisible = std::exchange(visible, textAge < displayTime);
    const bool hadMessage = messageTimer > 0;
    if (hadMessage)
        messageTimer = static_cast<float>(messageTimer) - static_cast<float>(dt);
    // True just in the step where the timer runs out, so an expired message causes one redraw.
    const bool messageExpired = hadMessage && messageTimer <= 0;

    // The exchange comes first because `||` may skip what follows it, and a flag left set would
    // cause another redraw in the next step.
    if (std::exchange(textChanged, false) || visible != wasVisible || messageExpired)
        invalidateAll();
    // Added after the visibility test, so new text is judged at age 0 in its first step.
    textAge += dt;
}

void UIGlobalHint::drawRawLayer(ImageView<ColorRgba8> layer, DirtyRects rects) {
    // A copy, so that an edit on another thread does not wait for the drawing.
    std::unique_lock guard{textLock};
    // A message hides the parameter text, which goes on ageing underneath and may be gone when the
    // message ends.
    const bool messageVisible = messageTimer > 0;
    const Line line = messageVisible ? message : text;
    guard.unlock();
    if (!messageVisible && !visible)
        return;

    const TextStyle style{textSize, letterSpacing, messageVisible ? messageColor : parameterTextColor};
    const FloatPoint anchor = toFloat(size()) * 0.5f + FloatPoint{textOffsetX, textOffsetY};
    for (const IntRect rect : rects)
        font.drawTextLine(layer.crop(rect), line.view(), anchor - toFloat(rect.origin()),
                          TextAnchor::baseline, style);
}

} // namespace halvorn
