#include "search/solve.h"
#include "tests/support/found_records.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A record as the user reads it, one step a line; the search ends every line with a carriage
// return.
using TRecord = std::vector<std::string>;

std::string RecordText(const TRecord& Steps) {
    std::string Text;
    for (const std::string& Step : Steps) {
        Text += Step + '\r';
    }
    return Text;
}

std::vector<std::string> Records(const TSlots& Slots, Integer Target) {
    return FoundRecords(Solve, Slots, Target);
}

std::vector<std::string> RecordTexts(std::initializer_list<TRecord> Expected) {
    std::vector<std::string> Texts;
    for (const TRecord& Steps : Expected) {
        Texts.push_back(RecordText(Steps));
    }
    return Texts;
}

constexpr Integer Smallest = -2147483647 - 1;

struct TCase {
    const char* Why;
    TSlots Slots;
    Integer Target;
    std::vector<std::string> Expected;
};

TEST(Solve, FindsExactlyTheseRecordsInThisOrder) {
    const TCase Cases[] = {
        {"all slots empty", {0, 0, 0, 0, 0, 0}, 0, {}},
        {"an entered number is never a hit itself", {5, 0, 0, 0, 0, 0}, 5, {}},
        {"a top-level hit ends the search", {1, 2, 0, 0, 0, 0}, 3, RecordTexts({{"1+2=3"}})},
        {"lower slot written first", {2, 1, 0, 0, 0, 0}, 3, RecordTexts({{"2+1=3"}})},
        {"minuend first", {3, 4, 0, 0, 0, 0}, 1, RecordTexts({{"4-3=1"}})},
        {"difference tried before quotient", {6, 3, 0, 0, 0, 0}, 2, RecordTexts({{"6/3=2"}})},
        {"equal numbers divide, never subtract", {5, 5, 0, 0, 0, 0}, 1, RecordTexts({{"5/5=1"}})},
        {"a zero result can hit", {-5, 5, 0, 0, 0, 0}, 0, RecordTexts({{"-5+5=0"}})},
        {"negative quotient", {6, -3, 0, 0, 0, 0}, -2, RecordTexts({{"6/-3=-2"}})},
        {"negative operand", {6, -3, 0, 0, 0, 0}, 9, RecordTexts({{"6--3=9"}})},
        {"negative product", {6, -3, 0, 0, 0, 0}, -18, RecordTexts({{"6*-3=-18"}})},
        {"target is one of the numbers", {7, 1, 0, 0, 0, 0}, 7, RecordTexts({{"7*1=7"}})},
        {"1,2,3 -> 6",
         {1, 2, 3, 0, 0, 0},
         6,
         RecordTexts({{"1+2=3", "3+3=6"},
                      {"1*2=2", "2*3=6"},
                      {"1+3=4", "4+2=6"},
                      {"1*3=3", "3*2=6"},
                      {"2+3=5", "1+5=6"},
                      {"2*3=6"}})},
        {"2,3,5 -> 1",
         {2, 3, 5, 0, 0, 0},
         1,
         RecordTexts({{"2+3=5", "5/5=1"}, {"2*3=6", "6-5=1"}, {"3-2=1"}})},
        {"a result keeps its slot", {7, 0, 0, 3, 0, 2}, 13, RecordTexts({{"3*2=6", "7+6=13"}})},
        {"10,2,_,_,_,5 -> 4",
         {10, 2, 0, 0, 0, 5},
         4,
         RecordTexts({{"10*2=20", "20/5=4"}, {"10/5=2", "2+2=4"}})},
        // Wrapped arithmetic would claim 65536*65536=0.
        {"a product beyond the range is skipped", {65536, 65536, 0, 0, 0, 0}, 0, {}},
        // Wrapped arithmetic would claim -2147483648*-1=-2147483648 (and the quotient is
        // undefined behaviour in 32 bits).
        {"smallest number times or over -1 is skipped", {Smallest, -1, 0, 0, 0, 0}, Smallest, {}},
        {"a difference reaching the largest number is kept",
         {Smallest, -1, 0, 0, 0, 0},
         2147483647,
         RecordTexts({{"-1--2147483648=2147483647"}})},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Records(Case.Slots, Case.Target), Case.Expected) << Case.Why;
    }
}

// How many records the rules give, and the first three, which show the steps taken depth first,
// each result in the slot of its left operand.
TEST(Solve, FourNumbersToTenFindsEveryRecordDepthFirst) {
    std::vector<std::string> Found = Records({1, 2, 3, 4, 0, 0}, 10);
    ASSERT_EQ(Found.size(), 42U);
    const std::vector<std::string> FirstThree = RecordTexts({
        {"1+2=3", "3+3=6", "6+4=10"},
        {"1+2=3", "3+4=7", "7+3=10"},
        {"1+2=3", "3+4=7", "3+7=10"},
    });
    EXPECT_EQ(std::vector<std::string>(Found.begin(), Found.begin() + 3), FirstThree);
}

// From 5, -5, 5, 1, the first step 5+-5=0 leaves 5 and 1: had the 0 stayed, 0+5=5 would come
// before 5*1=5. From three numbers the search drops a 0 result before it builds the state it
// leaves, so only four numbers make that state and show where the 0 went.
TEST(Solve, ZeroResultEmptiesItsSlot) {
    const TCase Cases[] = {
        {"three numbers", {5, -5, 5, 0, 0, 0}, 5, RecordTexts({{"5+5=10", "10+-5=5"}})},
        {"four numbers", {5, -5, 5, 1, 0, 0}, 5, RecordTexts({{"5+-5=0", "5*1=5"}})},
    };
    for (const TCase& Case : Cases) {
        const std::vector<std::string> Found = Records(Case.Slots, Case.Target);
        ASSERT_FALSE(Found.empty()) << Case.Why;
        EXPECT_EQ(Found.front(), Case.Expected.front()) << Case.Why;
    }
}

// Each search's records follow those already in the list, a search without records adding
// none; a cleared list holds the next search's records alone.
TEST(Solve, AppendsWithoutClearing) {
    TRecordList Solutions;
    Solve({1, 2, 0, 0, 0, 0}, 3, Solutions);
    Solve({1, 2, 3, 4, 5, 6}, 999, Solutions);
    Solve({1, 2, 3, 0, 0, 0}, 6, Solutions);
    std::vector<std::string> Expected = {"1+2=3\r"};
    for (const std::string& Record : Records({1, 2, 3, 0, 0, 0}, 6)) {
        Expected.push_back(Record);
    }
    ASSERT_EQ(Solutions.Count(), 7);
    for (Integer Index = 0; Index < Solutions.Count(); ++Index) {
        EXPECT_EQ(Solutions.Get(Index), Expected[static_cast<std::size_t>(Index)]) << Index;
    }

    Solutions.Clear();
    EXPECT_EQ(Solutions.Count(), 0);
    Solve({6, 3, 0, 0, 0, 0}, 2, Solutions);
    ASSERT_EQ(Solutions.Count(), 1);
    EXPECT_EQ(Solutions.Get(0), "6/3=2\r");
}

} // namespace
