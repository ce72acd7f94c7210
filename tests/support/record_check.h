#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "search/slots.h"

#include <optional>
#include <string>

// What is wrong with the records a search over Slots for Target appended to Solutions, or
// nothing when every record is sound: each line a step written as the search writes it, true
// in exact arithmetic, within Integer's range, taking its operands from the numbers available
// at that point (each entered number and each result at most once), with only the last result
// equal to Target.
std::optional<std::string> SolutionsFault(const TSlots& Slots, Integer Target,
                                          const TStringList& Solutions);
