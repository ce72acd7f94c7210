#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "search/slots.h"

#include <optional>
#include <string>
#include <vector>

// A search with Solve's signature: the product's, or the literal one it is held to.
using TSearchFunction = void (*)(const TSlots&, Integer, TStringList&);

// The records Search finds over Slots for Target, from an empty list, in the order found.
std::vector<std::string> FoundRecords(TSearchFunction Search, const TSlots& Slots, Integer Target);

// Where Found parts from Expected, as a failure message names it: how many records each holds,
// and the first that differs, carriage returns shown as spaces; nothing when they are equal.
std::optional<std::string> RecordsDifference(const std::vector<std::string>& Found,
                                             const std::vector<std::string>& Expected);
