/*
 * Holds one parameter's plain value and carries changes between host, user and listeners. Values
 * from the host arrive normalized and go on to the listeners; edits by the user are clamped,
 * reported to the edit receiver and then passed to the listeners. While a gesture is open, values
 * applied by the host are ignored. Derived classes supply the conversions and the text.
 */
#include "zandrel/client/parameter.h"

#include "zandrel/core/scan_number.h"

#include <algorithm>
#include <cmath>

namespace zandrel {
namespace {

constexpr std::size_t longestTypedNumber = 127;

} // namespace

Parameter::Parameter(int position, std::string_view name, std::string_view label, Range range)
    : index{position}, nameText{name}, labelText{label}, minValue{range.min}, maxValue{range.max},
      defaultValue{range.initial}, value{range.initial} {}

Parameter& Parameter::forbidAutomation() {
    automatable = false;
    return *this;
}

std::string_view Parameter::displayValue(std::span<char> buffer) const {
    return plainToText(plainValue(), buffer);
}

std::string_view Parameter::normalizedToText(double normalized, std::span<char> buffer) const {
    // For NaN the text shows the current value.
    return plainToText(std::isnan(normalized) ? plainValue() : normalizedToPlain(normalized), buffer);
}

std::optional<double> Parameter::textToNormalized(std::string_view text) const {
    const std::optional<double> plain = textToPlain(text);
    return plain ? std::optional{plainToNormalized(*plain)} : std::nullopt;
}

void Parameter::applyHostValue(double normalized) {
    // Dropping host values during a gesture keeps automation from pulling the control away from
    // the user. NaN is turned away here as well, so listeners hear of no change that did not
    // happen.
    if (editDepth > 0 || std::isnan(normalized))
        return;
    storeNormalized(normalized);
    notify(&IParameterListener::valueChanged);
}

// Stores without telling the listeners and without regard to an open gesture.
void Parameter::storeNormalized(double normalized) {
    if (!std::isnan(normalized))
        value = normalizedToPlain(normalized);
}

void Parameter::setNormalizedByUser(double normalized) {
    // Going through the plain value gives this path the same clamping and reporting as a plain
    // edit.
    if (!std::isnan(normalized))
        setPlainByUser(normalizedToPlain(normalized));
}

void Parameter::setPlainByUser(double plain) {
    // Clamping would let NaN through, so it has to stop here.
    if (std::isnan(plain))
        return;
    const double clamped = std::clamp(plain, minValue, maxValue);
    // The value is stored before anyone is told, so a listener that reads it back gets the new
    // one.
    value = clamped;
    if (editReceiver != nullptr)
        editReceiver->reportParameterChange(index, static_cast<float>(plainToNormalized(clamped)));
    notify(&IParameterListener::valueChanged);
}

double Parameter::fractionOfRange(double plain) const {
    // In a range of 0..8, a plain 2 gives 0.25. An empty range gives 0 instead of dividing by
    // zero.
    return maxValue > minValue ? std::clamp((plain - minValue) / (maxValue - minValue), 0.0, 1.0) : 0.0;
}

double Parameter::pointInRange(double fraction) const {
    // Rounding can carry the sum slightly past the maximum, hence the outer minimum.
    return std::min(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0, 1.0), maxValue);
}

std::optional<double> Parameter::typedNumber(std::string_view text, bool allowFloat) {
    if (text.size() > longestTypedNumber)
        return std::nullopt;
    const ScannedNumber number = scanNumber(text, allowFloat);
    return number.failed ? std::nullopt : std::optional{number.value};
}

void Parameter::attachListener(IParameterListener& listener) {
    const std::lock_guard guard{listenerLock};
    listeners.append(&listener);
}

void Parameter::detachListener(IParameterListener& listener) {
    const std::lock_guard guard{listenerLock};
    const auto found = std::find(listeners.begin(), listeners.end(), &listener);
    // Detaching a listener that is not attached does nothing. Removal may change the order in
    // which the others are called.
    if (found != listeners.end())
        listeners.removeUnordered(found - listeners.begin());
}

void Parameter::notify(void (IParameterListener::*event)(Parameter&)) {
    const std::lock_guard guard{listenerLock};
    // By index, because a listener may subscribe or unsubscribe while it is being called.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        (listeners[i]->*event)(*this);
}

void Parameter::startEditGesture() {
    // A count rather than a flag, so that with overlapping gestures host values stay blocked until
    // the last one ends. It goes up before anyone is told, so a value the host applies in response
    // is already ignored.
    ++editDepth;
    if (editReceiver != nullptr)
        editReceiver->beginParameterGesture(index);
    notify(&IParameterListener::editStarted);
}

void Parameter::finishEditGesture() {
    if (editReceiver != nullptr)
        editReceiver->endParameterGesture(index);
    notify(&IParameterListener::editEnded);
    // Comes last, so host values stay blocked while the receiver and the listeners are told of the
    // end.
    --editDepth;
}

} // namespace zandrel
