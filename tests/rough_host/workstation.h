/// The rough host: it treats a few instances as the harshest workstation would, and reports what they
/// get wrong as failures of the running test.
///
/// The seed fixes what each thread decides, but not how the threads interleave.
#pragma once

#include <cstdint>

namespace rough {

/// Shows that a run has reached the plug-in at all.
struct Tally {
    long long gatedBlocks = 0;
    long long reports = 0;
};

/// On the calling thread, which becomes the user-interface thread. A stall ends the process.
void runWorkstation(std::uint64_t seed, Tally& tally);

} // namespace rough
