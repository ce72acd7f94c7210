#include "tests/support/strtoint_check.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>

// Inputs on which a fuzzer once saw a fault, replayed through the same checks, whatever the
// fault turned out to be.

namespace {

using namespace std::string_view_literals;

TEST(StrToInt, AgreesWithTheGrammarOnFoundTexts) {
    const std::string_view Texts[] = {
        // A NUL ends what() early: the message cannot quote the whole text.
        " \0\0\0\0"
        "7"sv,
        // Nor does a NUL end the text: the digits before it are not the whole entry.
        "7\0"sv,
    };
    for (std::string_view Text : Texts) {
        if (std::optional<std::string> Fault = StrToIntFault(Text)) {
            ADD_FAILURE() << '"' << Text << "\": " << *Fault;
        }
    }
}

} // namespace
