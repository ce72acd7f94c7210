#include "tests/reference/literal_solve.h"

#include "runtime/conversions.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

// Nothing here is shared with the product's search but TSlots and the run-time layer, so that
// the two can only agree by both being right.

namespace {

// What every level of one search shares.
struct TSearch {
    Integer Target;
    TStringList& Solutions;
};

// One step of a chain as the user reads it: "12/-3=-4" followed by a carriage return.
std::string StepLine(Integer Left, char Operator, Integer Right, Integer Result) {
    return IntToStr(Left) + Operator + IntToStr(Right) + '=' + IntToStr(Result) + '\r';
}

// The result of a step, or nothing when it falls outside Integer's range: such a step would
// only be true in wrapped arithmetic, so it is neither recorded nor searched further.
std::optional<Integer> StepResult(std::int64_t Exact) {
    if (Exact < std::numeric_limits<Integer>::min() ||
        Exact > std::numeric_limits<Integer>::max()) {
        return std::nullopt;
    }
    return static_cast<Integer>(Exact);
}

void SolveLevel(const TSearch& Search, const TSlots& A, const std::string& History);

// Tries the step A[I] Operator A[J] whose exact value is Exact, with B the next state (slot J
// already emptied). Returns true on a hit, which ends the caller's whole level, not just this
// pair of slots.
bool TryStep(const TSearch& Search, TSlots& B, int I, Integer Left, char Operator, Integer Right,
             std::int64_t Exact, const std::string& History) {
    std::optional<Integer> Result = StepResult(Exact);
    if (!Result) {
        return false;
    }
    std::string Line = History + StepLine(Left, Operator, Right, *Result);
    if (*Result == Search.Target) {
        Search.Solutions.Add(std::move(Line));
        return true;
    }
    B[I] = *Result;
    SolveLevel(Search, B, Line);
    return false;
}

void SolveLevel(const TSearch& Search, const TSlots& A, const std::string& History) {
    for (int I = 0; I < 6; ++I) {
        if (A[I] == 0) {
            continue;
        }
        const std::int64_t X = A[I];

        // Addition and multiplication commute: each unordered pair once, lower slot first.
        for (int J = I + 1; J < 6; ++J) {
            if (A[J] == 0) {
                continue;
            }
            TSlots B = A;
            B[J] = 0;
            if (TryStep(Search, B, I, A[I], '+', A[J], X + A[J], History) ||
                TryStep(Search, B, I, A[I], '*', A[J], X * A[J], History)) {
                return;
            }
        }

        // Subtraction and division: every ordered pair, A[I] always the left operand. Equal
        // numbers are never subtracted, and only exact quotients count. The remainder is taken
        // in 64 bits, where the smallest Integer divided by -1 is defined.
        for (int J = 0; J < 6; ++J) {
            if (J == I || A[J] == 0) {
                continue;
            }
            TSlots B = A;
            B[J] = 0;
            if (A[J] < A[I] && TryStep(Search, B, I, A[I], '-', A[J], X - A[J], History)) {
                return;
            }
            if (X % A[J] == 0 && TryStep(Search, B, I, A[I], '/', A[J], X / A[J], History)) {
                return;
            }
        }
    }
}

} // namespace

void LiteralSolve(const TSlots& Slots, Integer Target, TStringList& Solutions) {
    SolveLevel(TSearch{Target, Solutions}, Slots, std::string());
}
