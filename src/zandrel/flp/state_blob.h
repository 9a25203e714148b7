/// The plug-in's state in the host's stream: "ZFL0", a little-endian length, and the preset bank's
/// state chunk. Any thread; both functions allocate.
#pragma once

#include "zandrel/client/preset_bank.h"
#include "zandrel/flp/types.h"

namespace zandrel::flp {

void saveState(const PresetBank& bank, IStream& stream);

/// Changes nothing unless the stream delivers the whole blob.
void restoreState(PresetBank& bank, IStream& stream);

} // namespace zandrel::flp
