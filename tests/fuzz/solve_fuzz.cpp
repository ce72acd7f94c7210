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
    if (FoundRecords(Solve, Slots, Target) != FoundRecords(LiteralSolve, Slots, Target)) {
        StopOnFault("the records differ from the literal search's over the first five slots");
    }
    return 0;
}
