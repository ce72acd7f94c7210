#include "bench/measure.h"

#include <chrono>
#include <malloc.h>

namespace {

std::size_t HeapInUse() {
    const struct mallinfo2 Info = mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

} // namespace

TListSize ListSizeOf(TSolver Solver, const TSlots& Slots, Integer Target) {
    const std::size_t Before = HeapInUse();
    TStringList Solutions;
    Solver(Slots, Target, Solutions);
    TListSize Size;
    Size.HeldBytes = HeapInUse() - Before;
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
