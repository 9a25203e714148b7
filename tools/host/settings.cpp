/*
 * Finds presets and parameters by the names the plug-in reports, and turns the user's text into
 * values it accepts. `applySetting` splits the text, looks up the parameter, and reads the value
 * either as one of the displayed choices or as a number with an optional unit. The plug-in
 * describes only its current value, so listing the choices means setting each in turn and then
 * restoring the old one. Functions that need this take the plug-in as non-const, even when they
 * only describe it.
 */
#include "host/settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <vector>

namespace host {
namespace {

using flp::NameSection;
using Texts = std::vector<std::string>;

bool sameText(std::string_view a, std::string_view b) {
    // The characters are compared as `unsigned char` because `std::tolower` is undefined for
    // negative values, which bytes beyond ASCII would be in a signed `char`.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<int> positionOf(std::string_view wanted, const Texts& texts) {
    const auto found =
        std::ranges::find_if(texts, [&](const std::string& text) { return sameText(text, wanted); });
    return found == texts.end() ? std::nullopt : std::optional{static_cast<int>(found - texts.begin())};
}

Texts namesIn(const HostedPlugin& plugin, NameSection section, int count) {
    Texts names(count);
    for (int index = 0; index < count; ++index)
        names[index] = plugin.name(section, index);
    return names;
}

/// What a stepped parameter shows for each of its values. A plug-in tells only for the current one.
Texts choicesOf(HostedPlugin& plugin, int index) {
    const double before = plugin.value(index);
    Texts choices;
    // Choices lie one apart, starting at the minimum, so a position in the result plus the minimum
    // gives the value back. `steppedValue` relies on this.
    for (auto value = static_cast<int>(plugin.minimum(index)); value <= plugin.maximum(index); ++value) {
        plugin.setValue(index, value);
        choices.push_back(plugin.name(NameSection::parameterValue, index));
    }
    plugin.setValue(index, before);
    return choices;
}

/// What follows the number in a continuous parameter's text.
std::string unitOf(const HostedPlugin& plugin, int index) {
    const std::string shown = plugin.name(NameSection::parameterValue, index);
    // "-24.0 dB" gives " dB". Text without a digit is returned whole, because `npos + 1` wraps to
    // 0.
    return shown.substr(shown.find_last_of("0123456789") + 1);
}

std::string describeValues(HostedPlugin& plugin, int index) {
    std::ostringstream text;
    const Texts choices = plugin.isStepped(index) ? choicesOf(plugin, index) : Texts{};
    // Choices that are themselves numbers are shortened to a range: "1", "2", "3" become "1 to 3".
    // Looking at the first is enough to decide.
    if (choices.empty() || numberIn(choices.front()))
        text << plugin.minimum(index) << " to " << plugin.maximum(index) << unitOf(plugin, index);
    else
        for (const std::string& choice : choices)
            text << (&choice == &choices.front() ? "" : ", ") << choice;
    return text.str();
}

std::optional<double> steppedValue(HostedPlugin& plugin, int index, std::string_view text) {
    // Lets "on" and "off" stand for choices that the plug-in displays as "yes" and "no".
    const std::string_view choice = sameText(text, "on") ? "yes" : sameText(text, "off") ? "no" : text;
    // A displayed choice goes before a plain number. With a minimum of 1, the third choice has
    // position 2 and gives 3.
    if (const std::optional<int> position = positionOf(choice, choicesOf(plugin, index)))
        return plugin.minimum(index) + *position;
    const std::optional<double> number = numberIn(text);
    // Only whole numbers fit a stepped parameter, so "2" passes and "2.5" does not. The caller
    // checks the range.
    return number && *number == std::round(*number) ? number : std::nullopt;
}

std::optional<double> continuousValue(const HostedPlugin& plugin, int index, std::string_view text) {
    const std::string unit = unitOf(plugin, index);
    // With the unit " dB", "-24 dB" becomes "-24". Text no longer than the unit is left alone, and
    // then has to be a number by itself.
    if (text.size() > unit.size() && sameText(text.substr(text.size() - unit.size()), unit))
        text.remove_suffix(unit.size());
    return numberIn(text);
}

} // namespace

std::optional<double> numberIn(std::string_view text) {
    std::istringstream stream{std::string{text}};
    double number = 0;
    char extra = 0;
    // Reading one more character must fail, which it does if only spaces remain: "12 " is a
    // number, "12x" and "" are not.
    return stream >> number && !(stream >> extra) ? std::optional{number} : std::nullopt;
}

void choosePreset(HostedPlugin& plugin, std::string_view preset) {
    for (int index = 0; index < plugin.presetCount(); ++index) {
        // The first preset that matches either way wins, so one named "3" at position 1 is chosen
        // before the one numbered 3. Text that is no number equals no index.
        if (sameText(preset, plugin.name(NameSection::presetName, index)) || numberIn(preset) == index) {
            plugin.loadPreset(index);
            return;
        }
    }
    throw Failure{"there is no preset \"" + std::string{preset} + "\"; `list` shows them all"};
}

void applySetting(HostedPlugin& plugin, std::string_view setting) {
    // Only the first '=' separates, so the value may contain others.
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos)
        throw Failure{"\"" + std::string{setting} + "\" is not NAME=VALUE"};
    const std::string name{setting.substr(0, equals)};
    const std::string text{setting.substr(equals + 1)};

    const auto index = positionOf(name, namesIn(plugin, NameSection::parameterName, plugin.parameterCount()));
    if (!index)
        throw Failure{"there is no parameter \"" + name + "\"; `list` shows them all"};
    const auto value =
        plugin.isStepped(*index) ? steppedValue(plugin, *index, text) : continuousValue(plugin, *index, text);
    // Both ends of the range are allowed. The message is built from the same choices or limits
    // that the value was tested against.
    if (!value || *value < plugin.minimum(*index) || *value > plugin.maximum(*index))
        throw Failure{name + " cannot be \"" + text + "\"; it takes " + describeValues(plugin, *index)};
    plugin.setValue(*index, *value);
}

void listParametersAndPresets(HostedPlugin& plugin, std::ostream& out) {
    out << "Parameters (name, default, values):\n" << std::left;
    for (int index = 0; index < plugin.parameterCount(); ++index) {
        // The value shown as the default is the current one, so it is right only while no preset
        // or setting has been applied.
        out << "  " << std::setw(14) << plugin.name(NameSection::parameterName, index) << std::setw(10)
            << plugin.name(NameSection::parameterValue, index) << describeValues(plugin, index) << '\n';
    }
    // The alignment stays with the stream, unlike the width, so it is switched back to line up the
    // preset numbers.
    out << "\nPresets:\n" << std::right;
    for (int index = 0; index < plugin.presetCount(); ++index)
        out << std::setw(4) << index << "  " << plugin.name(NameSection::presetName, index) << '\n';
}

} // namespace host
