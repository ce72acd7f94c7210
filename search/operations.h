#pragma once

#include "runtime/integer.h"

#include <cstdint>
#include <limits>
#include <string_view>

// The step rules: the four operations below, each defined here once, a step whose exact result
// is no Integer neither recorded nor searched further, a result of 0 emptying its slot, and a
// hit ending the search of its state. Code that only reaches the operations through
// ForEachOperation, as ForEachStep and ForEachResult do, follows a change here by itself. The
// places below state the rules again in their own terms, for speed or as independent witnesses;
// each must be changed by hand, and the test beside it fails until it is.
//
// - AnyStepYields (search/fast_answers.h): whether a pair yields the target, every operation
//   written out as arithmetic. Held by StepRules.AnyStepYieldsExactlyTheResultsOfForEachResult.
// - AnyStepThenYields (search/fast_answers.h): whether a pair then a third number do, each
//   operation turned round to the numbers it needs. Held by
//   StepRules.AnyStepThenYieldsExactlyWhatTwoStepsInTurnReach.
// - Beyond (search/liveness.cpp): its bound on magnitude holds for these four operations only,
//   which the list's check below keeps in sight. Held by
//   StepRules.BeyondRefusesNoTargetAChainReachesButWhatLiesJustPastAPair.
// - IsTrue (tests/support/record_check.cpp): whether a written step holds, by its operator.
//   Held by StepRules.ForEachStepOffersOnlyTrueStepsWithTheResultsOfForEachResult, and it holds
//   every record in Solve.EveryRecordOfRandomPuzzlesIsSound and fuzz_solve.
// - LiteralSolve (tests/reference/literal_solve.cpp): the whole search, written literally. Held
//   by Solve.FindsTheSameRecordsAsTheLiteralSearch (tests/differential_test.cpp) and fuzz_solve.
//
// The rule on 0 is also followed by After (search/steps.h), by the pairs FindLinks leaves out
// (search/solve.cpp) and by SomeStepHitsOrLeadsToRecords (search/liveness.cpp); Solve's tables
// of records (tests/solve_test.cpp) and the differential test hold them. doc/changing-the-rules.md
// is the list of what to do for a change.

// Whether a step's exact result is an Integer. A step beyond the range would only be true in
// wrapped arithmetic, so it is neither recorded nor searched further.
constexpr bool IsInteger(std::int64_t Exact) {
    return Exact >= std::numeric_limits<Integer>::min() &&
           Exact <= std::numeric_limits<Integer>::max();
}

// The magnitude of Value, with no branch.
constexpr std::int64_t MagnitudeOf(std::int64_t Value) {
    const std::int64_t Sign = Value >> 63;
    return (Value ^ Sign) - Sign;
}

// The four operations: each one's symbol, whether it commutes, when a step may take it
// (Allows), and its exact result (Exact), which may lie beyond Integer's range. Exact is safe
// to call only once Allows has accepted the same operands: before that, a quotient that is not
// exact comes out cut short, a step that does not hold, and an operation whose work depends on
// its operands may count on its guard to keep that work small. Operands are never 0, since an
// empty slot holds no number.
struct TAdd {
    static constexpr char Symbol = '+';
    static constexpr bool Commutes = true;
    static constexpr bool Allows(Integer, Integer) { return true; }
    static constexpr std::int64_t Exact(Integer Left, Integer Right) {
        return std::int64_t{Left} + Right;
    }
};

struct TMultiply {
    static constexpr char Symbol = '*';
    static constexpr bool Commutes = true;
    static constexpr bool Allows(Integer, Integer) { return true; }
    static constexpr std::int64_t Exact(Integer Left, Integer Right) {
        return std::int64_t{Left} * Right;
    }
};

// Equal numbers are never subtracted.
struct TSubtract {
    static constexpr char Symbol = '-';
    static constexpr bool Commutes = false;
    static constexpr bool Allows(Integer Left, Integer Right) { return Right < Left; }
    static constexpr std::int64_t Exact(Integer Left, Integer Right) {
        return std::int64_t{Left} - Right;
    }
};

// Only exact quotients count. The remainder and the quotient are taken in 64 bits, where the
// smallest Integer divided by -1 is defined.
struct TDivide {
    static constexpr char Symbol = '/';
    static constexpr bool Commutes = false;
    static constexpr bool Allows(Integer Left, Integer Right) {
        // A smaller magnitude is never a multiple of a larger one, and comparing is far cheaper
        // than dividing.
        return MagnitudeOf(Left) >= MagnitudeOf(Right) && std::int64_t{Left} % Right == 0;
    }
    static constexpr std::int64_t Exact(Integer Left, Integer Right) {
        return std::int64_t{Left} / Right;
    }
};

// Calls Visit with each operation, in the order the search tries them on one pair of numbers,
// until Visit returns true; returns whether it did. Always inlined: left as a call, it would
// reach the numbers through Visit's captures, which costs the search up to 2% more work.
template <typename TVisit> [[gnu::always_inline]] constexpr bool ForEachOperation(TVisit&& Visit) {
    return Visit(TAdd{}) || Visit(TMultiply{}) || Visit(TSubtract{}) || Visit(TDivide{});
}

// Whether the operations' symbols, in order, are Symbols.
constexpr bool OperationsAre(std::string_view Symbols) {
    std::size_t Next = 0;
    const bool Other = ForEachOperation([&](auto Operation) {
        return Next == Symbols.size() || Symbols[Next++] != decltype(Operation)::Symbol;
    });
    return !Other && Next == Symbols.size();
}

// A new operation, or one taken away, fails here first: the places listed at the top of this
// file were written for these four, and Beyond's bound may no longer hold.
static_assert(OperationsAre("+*-/"), "the operations changed: bring each restatement listed at "
                                     "the top of search/operations.h along, then this list");

// How many operations commute, or how many do not.
constexpr int CountOperations(bool Commuting) {
    int Count = 0;
    ForEachOperation([&](auto Operation) {
        Count += decltype(Operation)::Commutes == Commuting;
        return false;
    });
    return Count;
}

// Calls Visit with the result of every step that combines X and Y, whichever comes first,
// until Visit returns true; returns whether it did.
template <typename TVisit> bool ForEachResult(Integer X, Integer Y, TVisit&& Visit) {
    auto Offer = [&](std::int64_t Exact) {
        return IsInteger(Exact) && Visit(static_cast<Integer>(Exact));
    };
    return ForEachOperation([&](auto Operation) {
        using TOperation = decltype(Operation);
        return (TOperation::Allows(X, Y) && Offer(TOperation::Exact(X, Y))) ||
               (!TOperation::Commutes && TOperation::Allows(Y, X) &&
                Offer(TOperation::Exact(Y, X)));
    });
}
