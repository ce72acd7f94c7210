#include "search/solve.h"
#include "tests/fuzz/fault.h"
#include "tests/support/record_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// The bytes are six slots and a target, 32-bit values in the machine's byte order; those the
// input is too short for are 0. Every record the search appends must be sound.
//
// At most five numbers are searched: when all six slots are filled the last is emptied. Six
// small numbers cost over a million invocations (seconds under the sanitizers) and would starve
// the fuzzing, while five cost a fifth of a second at worst and already reach every kind of
// step at every depth but the fifth. The regular suite searches full puzzles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    std::array<Integer, 7> Values{};
    std::memcpy(Values.data(), Data, std::min(Size, sizeof Values));
    TSlots Slots{};
    std::copy_n(Values.begin(), Slots.size(), Slots.begin());
    const Integer Target = Values.back();
    if (std::find(Slots.begin(), Slots.end(), 0) == Slots.end()) {
        Slots.back() = 0;
    }

    TStringList Solutions;
    Solve(Slots, Target, Solutions);
    if (std::optional<std::string> Fault = SolutionsFault(Slots, Target, Solutions)) {
        StopOnFault(*Fault);
    }
    return 0;
}
