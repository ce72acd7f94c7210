#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "search/slots.h"

#include <cstddef>

// Appends to Solutions, in the order they are found, the text of every chain of steps over
// Slots whose last step yields Target. A chain's text is its step lines in the order taken.
// Solutions is not cleared first.
void Solve(const TSlots& Slots, Integer Target, TStringList& Solutions);

// Each thread keeps the memory its last search worked in, for its next search to work in
// rather than pay the system again for fresh pages: at most what that search used. This gives
// the calling thread's back at once.
void ReleaseSearchRoom();
// The bytes the calling thread keeps for its next search.
std::size_t SearchRoomBytes();
