#pragma once

#include "runtime/integer.h"
#include "search/state_table.h"
#include "search/steps.h"

// Whether Target is out of reach of every chain over State's numbers by size alone.
bool Beyond(const TState& State, Integer Target);

// Tells whether the search finds any record below a state, for one target. Most states have
// none, and proving it is most of a search's work, so each answer is worked out once.
class TLiveness {
public:
    explicit TLiveness(Integer Target) : Target(Target) {}

    bool HasRecords(TState State);

private:
    // Sorted holds four numbers or more, in ascending order.
    bool SomeStepHitsOrLeadsToRecords(const TState& Sorted);

    Integer Target;
    // Keyed by the numbers sorted: whether a record exists does not depend on the order of
    // the numbers, so one answer serves every arrangement. Most states remembered hold three
    // numbers, which get a table of their own with entries half the size.
    TStateTable<3, bool> KnownThrees;
    TStateTable<6, bool> Known;
};
