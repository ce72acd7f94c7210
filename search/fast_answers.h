#pragma once

#include "runtime/integer.h"
#include "search/operations.h"

#include <cstdint>
#include <initializer_list>

// The questions a search asks most often, about two or three numbers, answered with as little
// work as can be. Each states the operations again as arithmetic rather than asking them, so
// search/operations.h lists both among the rules' restatements.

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
