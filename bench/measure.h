#pragma once

#include "bench/cases.h"

#include <cstddef>

// What one search leaves in a fresh list.
struct TListSize {
    Integer Records = 0;
    // The records' text.
    std::size_t Characters = 0;
    // The list's block: text, index and room.
    std::size_t HeldBytes = 0;
};

TListSize ListSizeOf(TSolver Solver, const TSlots& Slots, Integer Target);

// The wall time of one search into a fresh list, the list's release included.
double MicrosecondsOf(TSolver Solver, const TSlots& Slots, Integer Target);

// The page faults the process has taken so far that the system met without reading a file:
// each is a fresh page handed over, or one handed back to the process.
long PageFaults();
// The most resident memory the process has held so far, in kilobytes.
long PeakKilobytes();
