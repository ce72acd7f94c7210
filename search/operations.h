#pragma once

#include "runtime/integer.h"

#include <cstdint>
#include <limits>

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

// The four operations, each defined here once: its symbol, whether it commutes, when a step
// may take it, and its exact result, which may lie beyond Integer's range. Operands are never
// 0, since an empty slot holds no number.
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
