#include "zandrel/core/float_environment_guard.h"

#include <xmmintrin.h>

namespace zandrel {

FloatEnvironment FloatEnvironment::current() {
    FloatEnvironment environment{.sseControl = _mm_getcsr(), .x87Control = 0};
    asm volatile("fnstcw %0" : "=m"(environment.x87Control));
    return environment;
}

void FloatEnvironment::load() const {
    _mm_setcsr(sseControl);
    // A pending x87 exception would fire the moment the new control word unmasks it.
    asm volatile("fnclex; fldcw %0" : : "m"(x87Control));
}

} // namespace zandrel
