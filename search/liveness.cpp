#include "search/liveness.h"

#include "search/operations.h"

#include <algorithm>
#include <cstdint>

namespace {

// Puts the numbers in ascending order, by insertion: a state sorted holds four numbers or more.
void Sort(TState& State) {
    TSlots& Numbers = State.Numbers;
    for (int Index = 1; Index < State.Count; ++Index) {
        const Integer Value = Numbers[Index];
        int Place = Index;
        for (; Place > 0 && Numbers[Place - 1] > Value; --Place) {
            Numbers[Place] = Numbers[Place - 1];
        }
        Numbers[Place] = Value;
    }
}

// The state without the numbers at positions P and Q.
TState Without(const TState& State, int P, int Q) {
    TState Rest;
    for (int Index = 0; Index < State.Count; ++Index) {
        if (Index != P && Index != Q) {
            Rest.Numbers[Rest.Count++] = State.Numbers[Index];
        }
    }
    return Rest;
}

// The answer stored under Key, or else the one Work gives, which is then stored. Work may
// store other answers meanwhile.
template <typename TTable, typename TWork>
bool Remembered(TTable& Table, const typename TTable::TKey& Key, TWork Work) {
    if (const bool* Answer = Table.Find(Key)) {
        return *Answer;
    }
    const bool Answer = Work();
    Table.Insert(Key, Answer);
    return Answer;
}

} // namespace

// No step yields a magnitude above the product of its operands' magnitudes, each taken as at
// least 2 (a sum or a difference at most doubles the larger one, a quotient is no larger than
// its dividend), so no chain goes beyond the product of them all. That holds for today's four
// operations only: one that grows faster, a power say, needs another bound. So a change to the
// list of operations stops at its check in search/operations.h, and
// StepRules.BeyondRefusesNoTargetAChainReachesButWhatLiesJustPastAPair holds the bound to the
// steps.
bool Beyond(const TState& State, Integer Target) {
    const std::int64_t Goal = MagnitudeOf(Target);
    std::int64_t Reach = 1;
    // Reach stays below 2^31 until the last product, which therefore fits in 64 bits.
    for (int Index = 0; Index < State.Count && Reach < Goal; ++Index) {
        Reach *= std::max<std::int64_t>(MagnitudeOf(State.Numbers[Index]), 2);
    }
    return Reach < Goal;
}

bool TLiveness::ManyHaveRecords(TState State) {
    if (Beyond(State, Target)) {
        return false;
    }
    Sort(State);
    return Remembered(Known, State.Numbers, [&] { return SomeStepHitsOrLeadsToRecords(State); });
}

// A state has records below it exactly when some step from it hits the target or leads to a
// state that has some: a hit ends the search of a state only after recording itself.
bool TLiveness::SomeStepHitsOrLeadsToRecords(const TState& Sorted) {
    const TSlots& Numbers = Sorted.Numbers;
    for (int P = 0; P < Sorted.Count; ++P) {
        for (int Q = P + 1; Q < Sorted.Count; ++Q) {
            // Equal numbers lead to equal states: each pair of values once.
            if ((P > 0 && Numbers[P] == Numbers[P - 1]) ||
                (Q > P + 1 && Numbers[Q] == Numbers[Q - 1])) {
                continue;
            }
            const TState Rest = Without(Sorted, P, Q);
            const bool Found = ForEachResult(Numbers[P], Numbers[Q], [&](Integer Result) {
                if (Result == Target) {
                    return true;
                }
                TState Next = Rest;
                // A result of 0 empties its slot.
                if (Result != 0) {
                    Next.Numbers[Next.Count++] = Result;
                }
                return HasRecords(Next);
            });
            if (Found) {
                return true;
            }
        }
    }
    return false;
}
