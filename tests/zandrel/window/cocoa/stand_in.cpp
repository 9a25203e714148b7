// One library in place of all the frameworks. Each function is a bare jump to wherever a test has
// pointed NAME_target, so arguments and answers of any type pass through, as they do in the runtime.
#include "stand_in_exports.h"

#define DEFINE_JUMP(name)                                                                                    \
    void (*name##_target)();                                                                                 \
    [[gnu::naked]] void name() {                                                                             \
        asm("jmp *" #name "_target(%rip)");                                                                  \
    }

// The detour lets the build rename a function, which makes a library that lacks it.
#define EXPORT(name) DEFINE_JUMP(name)

extern "C" {
CORE_GRAPHICS(EXPORT)
OBJECT_RUNTIME(EXPORT)
CORE_SERVICES(EXPORT)
CORE_FOUNDATION(EXPORT)
AUDIO_UNIT(EXPORT)
AUDIO_TOOLBOX(EXPORT)
}
