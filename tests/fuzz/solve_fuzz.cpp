#include "search/solve.h"
#include "tests/fuzz/fault.h"
#include "tests/reference/literal_solve.h"
#include "tests/support/record_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

bool SameRecords(const TStringList& Left, const TStringList& Right) {
    if (Left.Count() != Right.Count()) {
        return false;
    }
    for (Integer Index = 0; Index < Left.Count(); ++Index) {
        if (Left.Get(Index) != Right.Get(Index)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The bytes are six slots and a target, 32-bit values in the machine's byte order; those the
// input is too short for are 0. Every record the search appends over all six slots must be
// sound. Over the first five slots, the records must also be exactly the literal search's: with
// a sixth number it takes seconds per input under the sanitizers and would starve the fuzzing,
// while five cost a fifth of a second at worst.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::array<Integer, 7> Values{};
    std::memcpy(Values.data(), Data, std::min(Size, sizeof Values));
    TSlots Slots{};
    std::copy_n(Values.begin(), Slots.size(), Slots.begin());
    const Integer Target = Values.back();

    TStringList Solutions;
    Solve(Slots, Target, Solutions);
    if (std::optional<std::string> Fault = SolutionsFault(Slots, Target, Solutions)) {
        StopOnFault(*Fault);
    }

    Slots.back() = 0;
    TStringList Fast;
    TStringList Literal;
    Solve(Slots, Target, Fast);
    LiteralSolve(Slots, Target, Literal);
    if (!SameRecords(Fast, Literal)) {
        StopOnFault("the records differ from the literal search's over the first five slots");
    }
    return 0;
}
