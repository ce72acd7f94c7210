#include "search/solve.h"
#include "tests/support/found_records.h"
#include "tests/support/random.h"
#include "tests/support/record_check.h"
#include "tests/support/strtoint_check.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr Integer Smallest = std::numeric_limits<Integer>::min();
constexpr Integer Largest = std::numeric_limits<Integer>::max();

// A number of a kind that finds faults: an everyday puzzle number, a small negative, a value at
// an edge of Integer's range or of its products, or any value at all.
Integer RandomNumber(TRandom& Random) {
    static constexpr std::array<Integer, 6> Everyday = {10, 25, 50, 75, 100, 7};
    static constexpr std::array<Integer, 12> Edges = {
        Smallest, Smallest + 1, Largest, Largest - 1, -1, 1, 2, -2, 46340, 46341, 65536, -65536};
    switch (Random.Below(6)) {
    case 0:
    case 1:
        return static_cast<Integer>(1 + Random.Below(10));
    case 2:
        return Random.OneOf(Everyday);
    case 3:
        return -static_cast<Integer>(1 + Random.Below(10));
    case 4:
        return Random.OneOf(Edges);
    default:
        return Random.AnyInteger();
    }
}

struct TPuzzle {
    TSlots Slots;
    Integer Target;
};

// A target two steps away from three of the numbers, so that the search often hits; when that
// value is 0 or outside Integer's range, any number.
Integer TargetNear(TRandom& Random, Integer A, Integer B, Integer C) {
    const std::int64_t Near =
        Random.Below(2) == 0 ? std::int64_t{A} * B + C : (std::int64_t{A} + B) * C;
    if (Near == 0 || Near != static_cast<Integer>(Near)) {
        return RandomNumber(Random);
    }
    return static_cast<Integer>(Near);
}

// Up to MostNumbers numbers in random slots, and a target that is often within reach.
TPuzzle RandomPuzzle(TRandom& Random, std::uint32_t MostNumbers) {
    TPuzzle Puzzle{};
    TSlots& Slots = Puzzle.Slots;
    const std::uint32_t Count = Random.Below(MostNumbers + 1);
    for (std::uint32_t Slot = 0; Slot < Count; ++Slot) {
        Slots[Slot] = RandomNumber(Random);
    }
    Puzzle.Target = Random.Below(4) == 0 ? RandomNumber(Random)
                                         : TargetNear(Random, Slots[0], Slots[1], Slots[2]);
    Random.Shuffle(Slots);
    return Puzzle;
}

TEST(Solve, EveryRecordOfRandomPuzzlesIsSound) {
    // Six small numbers take a million invocations, so full puzzles are fewer.
    const struct {
        std::uint32_t MostNumbers;
        int Puzzles;
    } Rounds[] = {{4, 300}, {5, 100}, {6, 10}};
    TRandom Random(20240607);
    for (const auto& Round : Rounds) {
        for (int Puzzle = 0; Puzzle < Round.Puzzles; ++Puzzle) {
            const auto [Slots, Target] = RandomPuzzle(Random, Round.MostNumbers);
            if (std::optional<std::string> Fault =
                    SolutionsFault(Slots, Target, FoundRecords(Solve, Slots, Target))) {
                ADD_FAILURE() << *Fault;
            }
        }
    }
}

// A text near the entry grammar: blanks, a prefix that may or may not be allowed, digits that
// may be none, too many or not of its base, and sometimes something after.
std::string RandomEntry(TRandom& Random) {
    static constexpr std::array<std::string_view, 5> Blanks = {"", "", "", " ", "  "};
    static constexpr std::array<std::string_view, 14> Prefixes = {
        "", "", "", "+", "-", "$", "x", "X", "0x", "0X", "-$", "+0x", "0b", "\t"};
    // Runs at the edges of Integer's range in either base, and one that overflows 64 bits.
    static constexpr std::array<std::string_view, 7> EdgeDigits = {"2147483647",
                                                                   "2147483648",
                                                                   "7fffffff",
                                                                   "80000000",
                                                                   "FFFFFFFF",
                                                                   "000000000000000000000001",
                                                                   "18446744073709551617"};
    static constexpr std::string_view Digits = "0123456789abcdefABCDEFgG";
    static constexpr std::array<std::string_view, 8> Endings = {"", "", "", "", "", " ", ".5", "é"};

    std::string Text(Random.OneOf(Blanks));
    Text += Random.OneOf(Prefixes);
    if (Random.Below(4) == 0) {
        Text += Random.OneOf(EdgeDigits);
    } else {
        // Mostly decimal digits, the others in a quarter of the texts.
        const std::uint32_t Alphabet = Random.Below(4) == 0 ? Digits.size() : 10;
        for (std::uint32_t Count = Random.Below(12); Count > 0; --Count) {
            Text += Digits[Random.Below(Alphabet)];
        }
    }
    return Text + std::string(Random.OneOf(Endings));
}

TEST(StrToInt, AgreesWithTheGrammarOnRandomTexts) {
    TRandom Random(20240607);
    for (int Entry = 0; Entry < 10000; ++Entry) {
        const std::string Text = RandomEntry(Random);
        if (std::optional<std::string> Fault = StrToIntFault(Text)) {
            ADD_FAILURE() << '"' << Text << "\": " << *Fault;
        }
    }
}

} // namespace
