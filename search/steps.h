#pragma once

#include "runtime/integer.h"
#include "search/slots.h"

#include <cstdint>
#include <limits>
#include <string>

// The numbers of a state in the order of their slots, empty slots left out, then zeros. The
// search tries the numbers in slot order, so where the gaps fall changes nothing: states that
// differ only there have the same records.
struct TState {
    TSlots Numbers{};
    int Count = 0;
};

TState Packed(const TSlots& Slots);

// One step of a chain: Left, the number at position I, combined with Right, the number at
// position J. The result takes position I and J is emptied.
struct TStep {
    int I;
    int J;
    Integer Left;
    char Operator;
    Integer Right;
    Integer Result;
};

// The state a step leaves. A result of 0 empties its slot too, so that number drops out.
TState After(const TState& State, const TStep& Step);

// The most characters an Integer takes: a sign and ten digits.
constexpr int WidestNumber = 11;
// The longest step line: three such numbers, the operator, "=" and the carriage return.
constexpr std::size_t LongestStepLine = 3 * WidestNumber + 3;

// Appends the step as the user reads it: "12/-3=-4" followed by a carriage return.
void AppendStepLine(std::string& Text, const TStep& Step);

// Whether a step's exact result is an Integer. A step beyond the range would only be true in
// wrapped arithmetic, so it is neither recorded nor searched further.
constexpr bool IsInteger(std::int64_t Exact) {
    return Exact >= std::numeric_limits<Integer>::min() &&
           Exact <= std::numeric_limits<Integer>::max();
}

// Whether Left - Right and Left / Right are steps at all: equal numbers are never subtracted,
// and only exact quotients count. The remainder is taken in 64 bits, where the smallest Integer
// divided by -1 is defined.
constexpr bool CanSubtract(Integer Left, Integer Right) {
    return Right < Left;
}
constexpr bool CanDivide(Integer Left, Integer Right) {
    // A smaller magnitude is never a multiple of a larger one, and comparing is far cheaper
    // than dividing.
    const std::int64_t Wide = Left;
    return (Wide < 0 ? -Wide : Wide) >= (Right < 0 ? -std::int64_t{Right} : Right) &&
           Wide % Right == 0;
}

// Calls Visit with every step that can be taken from State, in the order the search takes
// them, until Visit returns true; returns whether it did.
template <typename TVisit> bool ForEachStep(const TState& State, TVisit&& Visit) {
    const TSlots& A = State.Numbers;
    auto Offer = [&](int I, int J, char Operator, std::int64_t Exact) {
        return IsInteger(Exact) &&
               Visit(TStep{I, J, A[I], Operator, A[J], static_cast<Integer>(Exact)});
    };
    for (int I = 0; I < State.Count; ++I) {
        const std::int64_t X = A[I];
        // Addition and multiplication commute: each unordered pair once, lower slot first.
        for (int J = I + 1; J < State.Count; ++J) {
            if (Offer(I, J, '+', X + A[J]) || Offer(I, J, '*', X * A[J])) {
                return true;
            }
        }
        // Subtraction and division: every ordered pair, A[I] always the left operand.
        for (int J = 0; J < State.Count; ++J) {
            if (J != I && ((CanSubtract(A[I], A[J]) && Offer(I, J, '-', X - A[J])) ||
                           (CanDivide(A[I], A[J]) && Offer(I, J, '/', X / A[J])))) {
                return true;
            }
        }
    }
    return false;
}

// Calls Visit with the result of every step that combines X and Y, whichever comes first,
// until Visit returns true; returns whether it did.
template <typename TVisit> bool ForEachResult(Integer X, Integer Y, TVisit&& Visit) {
    auto Offer = [&](std::int64_t Exact) {
        return IsInteger(Exact) && Visit(static_cast<Integer>(Exact));
    };
    const std::int64_t Wide = X;
    return Offer(Wide + Y) || Offer(Wide * Y) || (CanSubtract(X, Y) && Offer(Wide - Y)) ||
           (CanSubtract(Y, X) && Offer(Y - Wide)) || (CanDivide(X, Y) && Offer(Wide / Y)) ||
           (CanDivide(Y, X) && Offer(Y / Wide));
}

// Whether a step combining X and Y, whichever first, yields Target: ForEachResult's question
// about a single target, answered with no division and no branch. The comparisons are made in
// 64 bits, where a result beyond Integer's range can never equal Target, and a quotient equals
// Target exactly when the dividend is Target times the divisor.
constexpr bool AnyStepYields(Integer X, Integer Y, Integer Target) {
    const std::int64_t Wide = X;
    const std::int64_t Difference = Wide > Y ? Wide - Y : Y - Wide;
    return (Wide + Y == Target) | (Wide * Y == Target) | (X != Y && Difference == Target) |
           (Wide == std::int64_t{Target} * Y) | (Y == std::int64_t{Target} * Wide);
}
