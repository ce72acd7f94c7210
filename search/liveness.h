#pragma once

#include "runtime/integer.h"
#include "search/state_table.h"
#include "search/steps.h"

// Whether Target is out of reach of every chain over State's numbers by size alone.
bool Beyond(const TState& State, Integer Target);

// Tells whether the search finds any record below a state, for one target. Most states have
// none, and proving it is most of a search's work, so each answer about four numbers or more
// is worked out once; three numbers are answered faster than they are looked up.
class TLiveness {
public:
    explicit TLiveness(Integer Target) : Target(Target) {}

    bool HasRecords(TState State);

private:
    // Sorted holds four numbers or more, in ascending order.
    bool SomeStepHitsOrLeadsToRecords(const TState& Sorted);

    Integer Target;
    // States of four numbers or more, keyed by their numbers sorted: whether a record exists
    // does not depend on the order of the numbers, so one answer serves every arrangement.
    TStateTable<6, bool> Known;
};
