#pragma once

#include "runtime/integer.h"
#include "search/slots.h"

#include <optional>
#include <string>
#include <vector>

// The records Search finds over Slots for Target, from an empty list of its own kind (the
// product's records or the literal search's texts), in the order found.
template <typename TList>
std::vector<std::string> FoundRecords(void (*Search)(const TSlots&, Integer, TList&),
                                      const TSlots& Slots, Integer Target) {
    TList Solutions;
    Search(Slots, Target, Solutions);
    std::vector<std::string> Records;
    for (Integer Index = 0; Index < Solutions.Count(); ++Index) {
        Records.emplace_back(Solutions.Get(Index));
    }
    return Records;
}

// Where Found parts from Expected, as a failure message names it: how many records each holds,
// and the first that differs, carriage returns shown as spaces; nothing when they are equal.
std::optional<std::string> RecordsDifference(const std::vector<std::string>& Found,
                                             const std::vector<std::string>& Expected);
