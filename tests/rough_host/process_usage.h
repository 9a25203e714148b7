/// What this process holds of everything that a DLL can leak. Windows only.
///
/// Wine answers 0 to the system's own counters, so each kind is counted by trying every possible handle.
#pragma once

#include <map>
#include <string>

namespace rough {

/// Amounts by name, such as "threads".
using ProcessUsage = std::map<std::string, long long>;

ProcessUsage measureProcessUsage();

} // namespace rough
