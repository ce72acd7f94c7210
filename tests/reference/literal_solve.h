#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "search/slots.h"

// The search written as plainly as it reads: every chain of steps tried depth first, each
// chain's text rebuilt at every step. Far too slow for the window, it is the yardstick that the
// product's Solve is held to: same records, same order, byte for byte.
void LiteralSolve(const TSlots& Slots, Integer Target, TStringList& Solutions);
