#include "tests/support/record_check.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// The record check is what the random tests and the fuzzer trust: each kind of fault must be
// told, by name, and a sound record let through.
struct TCase {
    TSlots Slots;
    Integer Target;
    const char* Record;
    const char* Fault;
};

TEST(RecordCheck, NamesWhatIsWrongWithARecord) {
    const TCase Cases[] = {
        {{1, 2, 3, 0, 0, 0}, 6, "1+2=3\r3+3=6\r", nullptr},
        // Read as a quotient, this would be a true step.
        {{8, 2, 0, 0, 0, 0}, 4, "8?2=4\r", "step 1: unknown operator '?'"},
        {{1, 2, 0, 0, 0, 0}, 4, "1+2=4\r", "step 1: false"},
        {{5, 5, 0, 0, 0, 0}, 0, "5-5=0\r", "step 1: false"},
        {{7, 2, 0, 0, 0, 0}, 3, "7/2=3\r", "step 1: false"},
        {{1, 2, 0, 0, 0, 0}, 2, "1+1=2\r", "step 1: uses a number that is not available"},
        {{1, 2, 1, 0, 0, 0},
         3,
         "1+2=3\r3*1=3\r",
         "step 1: reaches the target before the last step"},
        {{1, 2, 0, 0, 0, 0}, 3, "1+2=3", "step 1: not a step line"},
    };
    for (const TCase& Case : Cases) {
        const std::optional<std::string> Fault =
            SolutionsFault(Case.Slots, Case.Target, {Case.Record});
        const std::string Shown = Readable(Case.Record);
        if (Case.Fault == nullptr) {
            EXPECT_EQ(Fault, std::nullopt) << Shown;
        } else {
            ASSERT_TRUE(Fault.has_value()) << Shown;
            EXPECT_TRUE(Fault->ends_with(Case.Fault)) << Shown << " gives: " << *Fault;
        }
    }
}

} // namespace
