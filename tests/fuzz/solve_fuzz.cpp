#include "search/solve.h"
#include "tests/fuzz/fault.h"
#include "tests/reference/literal_solve.h"
#include "tests/support/found_records.h"
#include "tests/support/record_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

// The bytes are six slots and a target, 32-bit values in the machine's byte order; those the
// input is too short for are 0. Every record the search appends over all six slots must be
// sound, and the records over the first few slots exactly the literal search's. Under the
// sanitizers the literal search takes up to a fifth of a second on five numbers and seconds on
// six: held to five slots on every input, it took three quarters of the time spent on each.

namespace {

// How many of the first slots the records are compared over: five on one input in 64, four on
// one in 8, three on the others. Picked by a hash of the bytes, so that a fault replays.
std::size_t ComparedSlots(const std::uint8_t* Data, std::size_t Size) {
    // FNV-1a: every byte moves the hash, so inputs a mutation apart are picked apart.
    std::uint32_t Hash = 2166136261U;
    for (std::size_t Index = 0; Index < Size; ++Index) {
        Hash = (Hash ^ Data[Index]) * 16777619U;
    }
    return Hash % 64 == 0 ? 5 : Hash % 8 == 0 ? 4 : 3;
}

// Holds the search over the first Kept slots to the literal one.
void CompareWithLiteralSearch(TSlots Slots, Integer Target, std::size_t Kept) {
    std::fill(Slots.begin() + static_cast<std::ptrdiff_t>(Kept), Slots.end(), 0);
    if (std::optional<std::string> Difference = RecordsDifference(
            FoundRecords(Solve, Slots, Target), FoundRecords(LiteralSolve, Slots, Target))) {
        StopOnFault(PuzzleText(Slots, Target) + ", unlike the literal search: " + *Difference);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::array<Integer, 7> Values{};
    std::memcpy(Values.data(), Data, std::min(Size, sizeof Values));
    TSlots Slots{};
    std::copy_n(Values.begin(), Slots.size(), Slots.begin());
    const Integer Target = Values.back();

    if (std::optional<std::string> Fault =
            SolutionsFault(Slots, Target, FoundRecords(Solve, Slots, Target))) {
        StopOnFault(*Fault);
    }

    CompareWithLiteralSearch(Slots, Target, ComparedSlots(Data, Size));
    return 0;
}
