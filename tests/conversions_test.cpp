/*
 * Pins down which texts StrToInt takes as numbers and what IntToStr writes. Two tables pair a text
 * with its value, one checked from text to value and the other from value to text, while a third
 * lists texts that must throw TConvertError.
 */
#include "runtime/conversions.h"
#include "runtime/errors.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TAccepted {
    const char* Text;
    Integer Value;
};

TEST(StrToInt, AcceptsDecimalAndHexadecimalForms) {
    // Leading spaces are skipped, and $, x and 0x each start a hexadecimal number: $1F is 1 * 16 +
    // 15 = 31. The lowest value is written as a subtraction because 2147483648 does not fit in an
    // int.
    const TAccepted Cases[] = {
        {"0", 0},
        {"7", 7},
        {" 7", 7},
        {"   42", 42},
        {"-5", -5},
        {"+5", 5},
        {"007", 7},
        {"-0", 0},
        {"$1F", 31},
        {"$1f", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"0x7", 7},
        {"0X7", 7},
        {"0x0", 0},
        {" $ff", 255},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"00000000000000000000012", 12},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(StrToInt(Case.Text), Case.Value) << "text: \"" << Case.Text << '"';
    }
}

TEST(StrToInt, RefusesAnythingElseQuotingTheText) {
    // Spaces may only lead, a sign cannot precede a hexadecimal prefix, and $80000000 is
    // 2147483648, one past the largest Integer, so it is refused rather than wrapped to a negative
    // number.
    const char* const Cases[] = {
        "",           "   ",         "7 ",        "7a",        "a",
        "-",          "+",           "--5",       "+-5",       "- 5",
        "-$5",        "+0x5",        "$",         "0x",        "x",
        "$G",         "0xg",         "1.5",       "1e3",       "\t7",
        "2147483648", "-2147483649", "$80000000", "$FFFFFFFF", "99999999999999999999",
        "0b101",      "1,000",       "<b>1</b>",  "é",
    };
    for (const char* Text : Cases) {
        try {
            StrToInt(Text);
            // Reached only if StrToInt returns; an exception of another type escapes the loop and
            // fails the test.
            ADD_FAILURE() << "accepted: \"" << Text << '"';
        } catch (const TConvertError& Error) {
            EXPECT_EQ(Error.what(),
                      "'" + std::string(Text) + "' n'est pas une valeur entière correcte");
        }
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    const TAccepted Cases[] = {
        {"0", 0},
        {"7", 7},
        {"-3", -3},
        {"1000000", 1000000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(IntToStr(Case.Value), Case.Text);
    }
}

} // namespace
