/// Presets and parameters as the user names them. Case does not matter.
#pragma once

#include "host/hosted_plugin.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace host {

/// By name or by number.
void choosePreset(HostedPlugin& plugin, std::string_view preset);

/// "NAME=VALUE". The value is one of the parameter's choices, or a number in its range.
void applySetting(HostedPlugin& plugin, std::string_view setting);

void listParametersAndPresets(HostedPlugin& plugin, std::ostream& out);

/// Nothing unless the whole text is a finite number.
std::optional<double> numberIn(std::string_view text);

} // namespace host
