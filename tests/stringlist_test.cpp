#include "runtime/errors.h"
#include "runtime/stringlist.h"

#include <gtest/gtest.h>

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
