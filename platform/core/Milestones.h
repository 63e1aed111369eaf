// Milestones: moments of a run worth timing from outside (the first frame shown, the sign-in form
// settled, a screen shown), written as "NAME MONOTONIC_NS" lines to the file that the environment
// variable QOR_MILESTONES names, so that a benchmark can measure them against the time it started
// the program. Without the variable nothing is recorded and mark() costs one branch.
// Main thread only.
#pragma once
#include <cstdint>
#include <string_view>

namespace qor {

class Milestones {
public:
    // Whether QOR_MILESTONES names a file that could be opened.
    static bool enabled();
    // Records name with the present CLOCK_MONOTONIC time.
    static void mark(std::string_view name);
    // The same clock in nanoseconds (steady_clock on this platform).
    static int64_t monotonicNs();
};

}  // namespace qor
