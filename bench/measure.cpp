/*
 * Sizes the list a search leaves, and reads the process's usage counters.
 */
#include "bench/measure.h"

#include "search/solve.h"

#include <sys/resource.h>

TListSize ListSizeOf(const TSlots& Slots, Integer Target) {
    TRecordList Solutions;
    Solve(Slots, Target, Solutions);
    TListSize Size;
    // Read before the Get calls, to count the room as the search left it.
    Size.HeldBytes = Solutions.HeldBytes();
    Size.Records = Solutions.Count();
    for (Integer Index = 0; Index < Size.Records; ++Index) {
        Size.Characters += Solutions.Get(Index).size();
    }
    return Size;
}

namespace {

rusage UsageSoFar() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage;
}

} // namespace

long PageFaults() {
    return UsageSoFar().ru_minflt;
}

// This peak never falls: a difference shows only growth beyond the earlier one.
long PeakKilobytes() {
    return UsageSoFar().ru_maxrss;
}
