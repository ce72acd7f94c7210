#pragma once

#include "bench/cases.h"

#include <chrono>
#include <cstddef>

// What one search of Solve leaves in a fresh list.
struct TListSize {
    Integer Records = 0;
    // The records' text, were they all written out.
    std::size_t Characters = 0;
    // The list's room: its graph, and the tables its search built there.
    std::size_t HeldBytes = 0;
};

TListSize ListSizeOf(const TSlots& Slots, Integer Target);

// The wall time of one search into a fresh list, the list's release included.
template <typename TList>
double MicrosecondsOf(TSolver<TList> Solver, const TSlots& Slots, Integer Target) {
    const auto Start = std::chrono::steady_clock::now();
    {
        TList Solutions;
        Solver(Slots, Target, Solutions);
    }
    const std::chrono::duration<double, std::micro> Taken =
        std::chrono::steady_clock::now() - Start;
    return Taken.count();
}

// The page faults the process has taken so far that the system met without reading a file:
// each is a fresh page handed over, or one handed back to the process.
long PageFaults();
// The most resident memory the process has held so far, in kilobytes.
long PeakKilobytes();
