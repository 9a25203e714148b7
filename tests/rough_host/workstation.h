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

/// The calling thread becomes the user-interface thread. After each bout of abuse all threads stop,
/// the instances are examined, and some are replaced. A stall ends the process.
void runWorkstation(std::uint64_t seed, int boutCount, Tally& tally);

} // namespace rough
