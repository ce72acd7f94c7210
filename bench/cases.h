#pragma once

#include "runtime/integer.h"
#include "search/slots.h"

#include <span>

// A search into a list of its own kind: Solve's records, or the literal search's texts.
template <typename TList> using TSolver = void (*)(const TSlots&, Integer, TList&);

struct TCase {
    const char* Name;
    TSlots Slots;
    Integer Target;
};

// The puzzles the benchmark and the first-call timing measure.
std::span<const TCase> BenchCases();
