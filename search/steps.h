#pragma once

#include "runtime/integer.h"
#include "search/slots.h"

#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>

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

// Takes the number at Position out of State, the numbers past it moving down one.
void EmptySlot(TState& State, int Position);

// The state a step leaves. A result of 0 empties its slot too, so that number drops out.
inline TState After(const TState& State, const TStep& Step) {
    // Every number past J moves down one, and the result takes I's place, which is one lower
    // if it lay past J. Done over all the slots with selects rather than a loop of moves whose
    // length depends on J, a branch the processor mispredicts.
    TState Next;
    const TSlots& From = State.Numbers;
    for (std::size_t Index = 0; Index + 1 < std::tuple_size_v<TSlots>; ++Index) {
        Next.Numbers[Index] = static_cast<int>(Index) < Step.J ? From[Index] : From[Index + 1];
    }
    const int Place = Step.I - (Step.I > Step.J);
    Next.Numbers[static_cast<std::size_t>(Place)] = Step.Result;
    Next.Count = State.Count - 1;
    if (Step.Result == 0) {
        EmptySlot(Next, Place);
    }
    return Next;
}

// The most characters an Integer takes: a sign and ten digits.
constexpr int WidestNumber = 11;
// The longest step line: three such numbers, the operator, "=" and the carriage return.
constexpr std::size_t LongestStepLine = 3 * WidestNumber + 3;

// Writes the step as the user reads it, "12/-3=-4" followed by a carriage return, at At, which
// has room for the longest step line, and returns where the line ends.
char* WriteStepLine(char* At, const TStep& Step);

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

// A commuting operation takes each unordered pair of slots once, lower slot first; the others
// take every ordered pair, since either number may be the left operand.
constexpr int StepsPerUnorderedPair = CountOperations(true);
constexpr int StepsPerOrderedPair = CountOperations(false);
constexpr int UnorderedPairsOfSlots =
    std::tuple_size_v<TSlots> * (std::tuple_size_v<TSlots> - 1) / 2;
constexpr int OrderedPairsOfSlots = 2 * UnorderedPairsOfSlots;

// Calls Visit with every step that can be taken from State, in the order the search takes
// them, until Visit returns true; returns whether it did.
template <typename TVisit> bool ForEachStep(const TState& State, TVisit&& Visit) {
    const TSlots& A = State.Numbers;
    // Offers A[I] and A[J] to the operations that commute, or to the others, in order.
    auto Offer = [&](int I, int J, auto Commuting) {
        constexpr bool Commutes = decltype(Commuting)::value;
        return ForEachOperation([&](auto Operation) {
            using TOperation = decltype(Operation);
            if constexpr (TOperation::Commutes != Commutes) {
                return false;
            } else {
                if (!TOperation::Allows(A[I], A[J])) {
                    return false;
                }
                const std::int64_t Exact = TOperation::Exact(A[I], A[J]);
                return IsInteger(Exact) && Visit(TStep{I, J, A[I], TOperation::Symbol, A[J],
                                                       static_cast<Integer>(Exact)});
            }
        });
    };
    for (int I = 0; I < State.Count; ++I) {
        // Each unordered pair once, lower slot first.
        for (int J = I + 1; J < State.Count; ++J) {
            if (Offer(I, J, std::true_type{})) {
                return true;
            }
        }
        // Every ordered pair, A[I] always the left operand.
        for (int J = 0; J < State.Count; ++J) {
            if (J != I && Offer(I, J, std::false_type{})) {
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
    return ForEachOperation([&](auto Operation) {
        using TOperation = decltype(Operation);
        return (TOperation::Allows(X, Y) && Offer(TOperation::Exact(X, Y))) ||
               (!TOperation::Commutes && TOperation::Allows(Y, X) &&
                Offer(TOperation::Exact(Y, X)));
    });
}

// Whether a step combining X and Y, whichever first, yields Target: ForEachResult's question
// about a single target, answered with no division and no branch, which the operations' own
// definitions cannot give. tests/step_rules_test.cpp holds the two to the same answers. The
// comparisons are made in 64 bits, where a result beyond Integer's range can never equal
// Target, and a quotient equals Target exactly when the dividend is Target times the divisor.
constexpr bool AnyStepYields(Integer X, Integer Y, Integer Target) {
    const std::int64_t Wide = X;
    // A difference is the larger number less the smaller, so it is positive: either order is
    // tried, and the one that comes out negative is ruled out by Target being positive.
    const bool Differs = (Target > 0) & ((Wide - Y == Target) | (Y - Wide == Target));
    return (Wide + Y == Target) | (Wide * Y == Target) | Differs |
           (Wide == std::int64_t{Target} * Y) | (Y == std::int64_t{Target} * Wide);
}

// Whether a step on X and Y gives a number that a step with Z then turns into Target: the
// question a state of three numbers asks of each of its pairs, asked of thousands of states a
// search, nearly all of which answer no. So it is answered in as few instructions as can be,
// with no branch the processor could mispredict and, nearly always, no division. A result of 0
// is no number, since it empties its slot; neither is one beyond Integer's range.
constexpr bool AnyStepThenYields(Integer X, Integer Y, Integer Z, Integer Target) {
    const std::int64_t Third = Z;
    const std::int64_t T = Target;
    // The numbers a step with Z turns into Target by +, by - either way round, and as the
    // dividend of /. Where a rule gives none, 0 stands in, which is no number.
    const std::int64_t Positive = -std::int64_t{T > 0};
    const std::int64_t PlusZ = T - Third;
    const std::int64_t LessZ = (Third + T) & Positive;
    const std::int64_t FromZ = (Third - T) & Positive;
    const std::int64_t OverZ = T * Third;
    // Whether a step with Z turns Result into Target, if Result is a number: it is one of the
    // numbers needed, or times Z it is Target (*), or times Target it is Z (Z / Result). The
    // products wrap harmlessly where Result is no number, which the caller rules out.
    auto Yields = [&](std::int64_t Result) {
        const std::uint64_t Wrapping = static_cast<std::uint64_t>(Result);
        return (Result == PlusZ) | (Result == LessZ) | (Result == FromZ) | (Result == OverZ) |
               (Wrapping * static_cast<std::uint64_t>(Third) == static_cast<std::uint64_t>(T)) |
               (Wrapping * static_cast<std::uint64_t>(T) == static_cast<std::uint64_t>(Third));
    };
    auto IsNumber = [](std::int64_t Result) { return (Result != 0) & IsInteger(Result); };
    const std::int64_t Wide = X;
    const std::int64_t Sum = Wide + Y;
    const std::int64_t Product = Wide * Y;
    const std::int64_t Difference = MagnitudeOf(Wide - Y);
    const bool FromSumProductOrDifference = (IsNumber(Sum) & Yields(Sum)) |
                                            (IsNumber(Product) & Yields(Product)) |
                                            (IsNumber(Difference) & Yields(Difference));
    // Only the larger magnitude over the smaller can be a quotient; when the magnitudes are
    // equal, both quotients are the same number. It is never 0. It is a number needed exactly
    // when that number times the divisor is the dividend, which also proves it exact.
    const std::int64_t Larger = -std::int64_t{MagnitudeOf(Wide) >= MagnitudeOf(Y)};
    const std::int64_t Dividend = (Wide & Larger) | (Y & ~Larger);
    const std::int64_t Divisor = (Y & Larger) | (Wide & ~Larger);
    bool FromQuotient = false;
    for (const std::int64_t Number : {PlusZ, LessZ, FromZ, OverZ}) {
        const bool InRange = IsInteger(Number);
        FromQuotient |= InRange & ((Number & -std::int64_t{InRange}) * Divisor == Dividend);
    }
    // Times Z Target, or times Target Z: rare, so the division that tells whether the quotient
    // exists waits until the two sides, multiplied across, are equal.
    if (((Dividend * Third == T * Divisor) | (Third * Divisor == T * Dividend)) &&
        Dividend % Divisor == 0 && IsInteger(Dividend / Divisor)) {
        return true;
    }
    return FromSumProductOrDifference | FromQuotient;
}
