#include "bench/measure.h"

#include <chrono>
#include <sys/resource.h>

TListSize ListSizeOf(TSolver Solver, const TSlots& Slots, Integer Target) {
    TStringList Solutions;
    Solver(Slots, Target, Solutions);
    TListSize Size;
    Size.HeldBytes = Solutions.HeldBytes();
    Size.Records = Solutions.Count();
    for (Integer Index = 0; Index < Size.Records; ++Index) {
        Size.Characters += Solutions.Get(Index).size();
    }
    return Size;
}

double MicrosecondsOf(TSolver Solver, const TSlots& Slots, Integer Target) {
    const auto Start = std::chrono::steady_clock::now();
    {
        TStringList Solutions;
        Solver(Slots, Target, Solutions);
    }
    const std::chrono::duration<double, std::micro> Taken =
        std::chrono::steady_clock::now() - Start;
    return Taken.count();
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

long PeakKilobytes() {
    return UsageSoFar().ru_maxrss;
}
