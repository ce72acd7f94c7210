#pragma once

#include "runtime/integer.h"
#include "search/fast_answers.h"
#include "search/state_table.h"
#include "search/steps.h"

// Whether Target is out of reach of every chain over State's numbers by size alone.
bool Beyond(const TState& State, Integer Target);

// Tells whether the search finds any record below a state, for one target. Most states have
// none, and proving it is most of a search's work, so each answer about four numbers or more
// is worked out once; three numbers are answered faster than they are looked up.
class TLiveness {
public:
    // FullSets: the room the table of sets takes once its first few entries fill.
    TLiveness(Integer Target, TSearchRoom& Room, std::size_t FullSets)
        : Target(Target), Known(Room, FullSets) {}

    // Inline up to three numbers, which most questions are about.
    bool HasRecords(const TState& State) {
        const TSlots& Numbers = State.Numbers;
        switch (State.Count) {
        case 0:
        case 1:
            return false;
        case 2:
            return AnyStepYields(Numbers[0], Numbers[1], Target);
        case 3:
            return ThreeHaveRecords(Numbers[0], Numbers[1], Numbers[2]);
        default:
            return ManyHaveRecords(State);
        }
    }

private:
    // Three numbers are answered afresh each time: a few dozen comparisons cost less than
    // sorting them and looking the answer up, and a table of the thousands of such states a
    // search meets would take fresh pages and cache lines besides.
    bool ThreeHaveRecords(Integer A, Integer B, Integer C) const {
        // The three pairs together, with no branch between them.
        const bool FromAB = AnyStepYields(A, B, Target);
        const bool FromAC = AnyStepYields(A, C, Target);
        const bool FromBC = AnyStepYields(B, C, Target);
        return (FromAB | FromAC | FromBC) || AnyStepThenYields(A, B, C, Target) ||
               AnyStepThenYields(A, C, B, Target) || AnyStepThenYields(B, C, A, Target);
    }
    // State holds four numbers or more.
    bool ManyHaveRecords(TState State);
    // Sorted holds four numbers or more, in ascending order.
    bool SomeStepHitsOrLeadsToRecords(const TState& Sorted);

    Integer Target;
    // States of four numbers or more, keyed by their numbers sorted: whether a record exists
    // does not depend on the order of the numbers, so one answer serves every arrangement.
    TStateTable<6, bool> Known;
};
