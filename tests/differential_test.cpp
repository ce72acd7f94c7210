#include "search/solve.h"
#include "tests/reference/literal_solve.h"
#include "tests/support/found_records.h"
#include "tests/support/random.h"
#include "tests/support/record_check.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TPuzzle {
    TSlots Slots;
    Integer Target;
};

// Names the first record where the two searches part, rather than printing thousands of them.
testing::AssertionResult SameRecords(const TPuzzle& Puzzle) {
    if (std::optional<std::string> Difference =
            RecordsDifference(FoundRecords(Solve, Puzzle.Slots, Puzzle.Target),
                              FoundRecords(LiteralSolve, Puzzle.Slots, Puzzle.Target))) {
        return testing::AssertionFailure()
               << PuzzleText(Puzzle.Slots, Puzzle.Target) << ": " << *Difference;
    }
    return testing::AssertionSuccess();
}

// Count numbers drawn by Draw, in random slots; the other slots are empty.
template <typename TDraw> TSlots Scattered(TRandom& Random, int Count, TDraw Draw) {
    TSlots Slots{};
    for (int Index = 0; Index < Count; ++Index) {
        Slots[static_cast<std::size_t>(Index)] = Draw();
    }
    Random.Shuffle(Slots);
    return Slots;
}

// The usual tiles: each of 1 to 10 twice, and 25, 50, 75, 100; Count of them, drawn without
// putting any back.
TSlots UsualTiles(TRandom& Random, int Count) {
    std::vector<Integer> Bag{25, 50, 75, 100};
    for (Integer Value = 1; Value <= 10; ++Value) {
        Bag.insert(Bag.end(), {Value, Value});
    }
    Random.Shuffle(Bag);
    return Scattered(Random, Count, [&, Next = 0]() mutable { return Bag[Next++]; });
}

TPuzzle UsualSix(TRandom& Random) {
    return {UsualTiles(Random, 6), Random.Between(100, 999)};
}

TPuzzle UsualFive(TRandom& Random) {
    return {UsualTiles(Random, 5), Random.Between(1, 999)};
}

TPuzzle UsualFew(TRandom& Random) {
    return {UsualTiles(Random, Random.Between(0, 4)), Random.Between(1, 200)};
}

// Small numbers of either sign, so zeros, negative results, equal numbers and zero results
// abound; at most five numbers, as six such numbers can find hundreds of thousands of records.
TPuzzle SmallSigned(TRandom& Random) {
    const int Count = Random.Between(2, 5);
    return {Scattered(Random, Count, [&] { return Random.Between(-6, 6); }),
            Random.Between(-30, 30)};
}

// Count numbers whose sums, products and quotients cross the edges of the range.
TPuzzle NearTheEdges(TRandom& Random, int Count) {
    constexpr Integer Largest = std::numeric_limits<Integer>::max();
    constexpr Integer Smallest = std::numeric_limits<Integer>::min();
    const std::array<Integer, 16> Edges = {
        1,      -1,      2,          -2,      46340,    46341,       -46341, 65536,
        -65536, 1 << 30, -(1 << 30), Largest, Smallest, Largest - 1, 3,      -7};
    const TSlots Slots = Scattered(Random, Count, [&] { return Random.OneOf(Edges); });
    // A target that is another edge, or a sum or product of two of the numbers that the
    // search must find without ever trusting a wrapped result.
    const std::int64_t Left = Random.OneOf(Slots);
    const std::int64_t Right = Random.OneOf(Slots);
    const std::array<std::int64_t, 3> Targets = {Random.OneOf(Edges), Left + Right, Left * Right};
    const std::int64_t Target = Random.OneOf(Targets);
    return {Slots, static_cast<Integer>(Target)};
}

TPuzzle FewNearTheEdges(TRandom& Random) {
    return NearTheEdges(Random, Random.Between(2, 5));
}

TPuzzle SixNearTheEdges(TRandom& Random) {
    return NearTheEdges(Random, 6);
}

struct TFamily {
    const char* Why;
    int Inputs;
    TPuzzle (*Draw)(TRandom&);
};

TEST(Solve, FindsTheSameRecordsAsTheLiteralSearch) {
    // The literal search takes a good tenth of a second on six numbers, and many times that in
    // a sanitized build, so most inputs are smaller.
    const TFamily Families[] = {
        {"six usual tiles", 20, UsualSix},
        {"five usual tiles", 600, UsualFive},
        {"up to four usual tiles", 1500, UsualFew},
        {"small numbers of either sign", 1500, SmallSigned},
        {"up to five numbers near the edges of the range", 1000, FewNearTheEdges},
        {"six numbers near the edges of the range", 12, SixNearTheEdges},
    };
    TRandom Random(20240611);
    for (const TFamily& Family : Families) {
        for (int Input = 0; Input < Family.Inputs; ++Input) {
            ASSERT_TRUE(SameRecords(Family.Draw(Random))) << Family.Why;
        }
    }
}

} // namespace
