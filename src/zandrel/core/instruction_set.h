/// Which SIMD kernels this machine can run.
#pragma once

namespace zandrel {

/// `sse2` is what every 64-bit processor has; `avx2` includes fused multiply-add.
enum class InstructionSet { sse2, avx2 };

/// Asks the processor, which can take microseconds: call it once, when the kernel's owner is made.
InstructionSet widestInstructionSet();

} // namespace zandrel
