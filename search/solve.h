#pragma once

#include "runtime/integer.h"
#include "search/recordlist.h"
#include "search/slots.h"

// Adds to Solutions, in the order they are found, every chain of steps over Slots whose last
// step yields Target. A chain's text is its step lines in the order taken. Solutions is not
// cleared first.
void Solve(const TSlots& Slots, Integer Target, TRecordList& Solutions);
