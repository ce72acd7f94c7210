#pragma once

#include "runtime/integer.h"
#include "search/slots.h"

#include <optional>
#include <string>
#include <vector>

// The record as one line: its steps separated by spaces instead of carriage returns, so that a
// failure message shows where each ends.
std::string Readable(std::string Record);

// The puzzle as a failure message names it: "slots 1 2 3 0 0 0, target 6".
std::string PuzzleText(const TSlots& Slots, Integer Target);

// What is wrong with the records a search over Slots for Target found, or
// nothing when every record is sound: each line a step written as the search writes it, true
// in exact arithmetic, within Integer's range, taking its operands from the numbers available
// at that point (each entered number and each result at most once), with only the last result
// equal to Target.
std::optional<std::string> SolutionsFault(const TSlots& Slots, Integer Target,
                                          const std::vector<std::string>& Records);
