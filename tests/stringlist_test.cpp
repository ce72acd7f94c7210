#include "runtime/errors.h"
#include "runtime/stringlist.h"
#include "search/solve.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

TEST(TStringList, KeepsOrderAndEqualEntriesUntilCleared) {
    TStringList List;
    List.Add("b");
    List.Add("a");
    List.Add("b");
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(List.Get(0), "b");
    EXPECT_EQ(List.Get(1), "a");
    EXPECT_EQ(List.Get(2), "b");

    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    List.Add("c");
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Get(0), "c");
}

// The texts share one buffer that grows as they come: each must keep its own bounds and
// characters, empty ones included, across every move to a larger buffer.
TEST(TStringList, KeepsEachTextWhateverItsLength) {
    std::vector<std::string> Texts;
    for (std::size_t Length = 0; Length <= 300; ++Length) {
        std::string Text;
        for (std::size_t At = 0; At < Length; ++At) {
            Text += static_cast<char>('a' + (Length + At) % 26);
        }
        Texts.push_back(Text + (Length % 5 == 0 ? "\r" : ""));
    }
    TStringList List;
    for (const std::string& Text : Texts) {
        List.Add(Text);
    }
    ASSERT_EQ(List.Count(), static_cast<Integer>(Texts.size()));
    for (std::size_t Index = 0; Index < Texts.size(); ++Index) {
        EXPECT_EQ(List.Get(static_cast<Integer>(Index)), Texts[Index]) << "text " << Index;
    }
}

// A list moved from, by either means, must be fit to fill again, not left counting room it gave
// away.
TEST(TStringList, AListMovedFromCanBeFilledAgain) {
    TStringList From;
    From.Add("moved");
    TStringList To(std::move(From));
    TStringList Assigned;
    Assigned = std::move(To);
    for (TStringList* Emptied : {&From, &To}) {
        EXPECT_EQ(Emptied->Count(), 0);
        Emptied->Clear();
        Emptied->Add("again");
        ASSERT_EQ(Emptied->Count(), 1);
        EXPECT_EQ(Emptied->Get(0), "again");
    }
    EXPECT_EQ(Assigned.Get(0), "moved");
}

// The literal search's list of texts and the search's list of records, each holding one record.
void FillWithOne(TStringList& List) {
    List.Add("1+2=3\r");
}
void FillWithOne(TRecordList& List) {
    Solve({1, 2, 0, 0, 0, 0}, 3, List);
}

template <typename TList> class TListTest : public testing::Test {};
using TLists = testing::Types<TStringList, TRecordList>;
TYPED_TEST_SUITE(TListTest, TLists);

TYPED_TEST(TListTest, RefusesReadsOutsideTheListNamingTheIndex) {
    TypeParam List;
    FillWithOne(List);
    ASSERT_EQ(List.Get(0), "1+2=3\r");
    const struct {
        Integer Index;
        const char* Message;
    } Cases[] = {
        {1, "Indice de liste hors limites (1)"},
        {-1, "Indice de liste hors limites (-1)"},
        {2147483647, "Indice de liste hors limites (2147483647)"},
    };
    for (const auto& Case : Cases) {
        try {
            List.Get(Case.Index);
            ADD_FAILURE() << "read index " << Case.Index;
        } catch (const TListError& Error) {
            EXPECT_STREQ(Error.what(), Case.Message);
        }
    }

    List.Clear();
    EXPECT_THROW(List.Get(0), TListError);
}

} // namespace
