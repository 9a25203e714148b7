/*
 * Chooses AVX2 only if the processor offers it together with FMA and the system preserves the wide
 * registers, else SSE2.
 */
#include "zandrel/core/instruction_set.h"

#include <cpuid.h>
#include <immintrin.h>

namespace zandrel {
namespace {

[[gnu::target("xsave")]] bool systemSavesWideRegisters() {
    // The XMM and YMM bits of XCR0. Without both, a thread switch could lose the upper halves of
    // the registers.
    constexpr unsigned sseAndAvxState = 0b110;
    return (_xgetbv(0) & sseAndAvxState) == sseAndAvxState;
}

} // namespace

InstructionSet widestInstructionSet() {
    constexpr unsigned featureLeaf = 1;
    constexpr unsigned extendedFeatureLeaf = 7;
    constexpr unsigned neededFeatures = bit_OSXSAVE | bit_AVX | bit_FMA;

    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // The order matters: `xgetbv` is an invalid instruction unless the OSXSAVE bit is set, so that
    // bit is tested first.
    const bool hasAvx = __get_cpuid(featureLeaf, &eax, &ebx, &ecx, &edx) &&
                        (ecx & neededFeatures) == neededFeatures && systemSavesWideRegisters();
    const bool hasAvx2 =
        hasAvx && __get_cpuid_count(extendedFeatureLeaf, 0, &eax, &ebx, &ecx, &edx) && (ebx & bit_AVX2) != 0;
    return hasAvx2 ? InstructionSet::avx2 : InstructionSet::sse2;
}

} // namespace zandrel
