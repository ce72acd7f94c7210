#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "search/slots.h"

// Appends to Solutions, in the order they are found, the text of every chain of steps over
// Slots whose last step yields Target. A chain's text is its step lines in the order taken.
// Solutions is not cleared first.
void Solve(const TSlots& Slots, Integer Target, TStringList& Solutions);
