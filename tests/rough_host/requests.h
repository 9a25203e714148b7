/// What a host may ask of a plug-in on any thread and at any time.
#pragma once

#include "rough_host/chance.h"
#include "rough_host/instance.h"

namespace rough {

void automate(Instance& instance, Chance& chance);
void makeAnyRequest(Instance& instance, Chance& chance);

/// 1 to 16,384, with every order of magnitude as likely as another.
int anyBlockLength(Chance& chance);

} // namespace rough
