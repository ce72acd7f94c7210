#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "search/slots.h"

#include <span>

using TSolver = void (*)(const TSlots&, Integer, TStringList&);

struct TCase {
    const char* Name;
    TSlots Slots;
    Integer Target;
};

// The puzzles the benchmark and the first-call timing measure.
std::span<const TCase> BenchCases();
