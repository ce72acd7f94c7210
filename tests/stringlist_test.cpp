#include "runtime/errors.h"
#include "runtime/stringlist.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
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

// The texts share one buffer: each must keep its own bounds, empty ones and carriage returns
// included, whether the room was made ahead or not.
TEST(TStringList, KeepsEachTextsBoundsInTheSharedBuffer) {
    const std::vector<std::string> Texts = {"", "1+2=3\r", "", "", "3*4=12\r12-2=10\r", "x"};
    TStringList List;
    List.Add(Texts[0]);
    List.Add(Texts[1]);
    List.Reserve(Texts.size() - 2, 16);
    for (std::size_t Index = 2; Index < Texts.size(); ++Index) {
        List.Add(Texts[Index]);
    }
    ASSERT_EQ(List.Count(), static_cast<Integer>(Texts.size()));
    for (std::size_t Index = 0; Index < Texts.size(); ++Index) {
        EXPECT_EQ(List.Get(static_cast<Integer>(Index)), Texts[Index]) << "text " << Index;
    }
}

TEST(TStringList, RefusesReadsOutsideTheListNamingTheIndex) {
    TStringList List;
    List.Add("only");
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
