#include "runtime/errors.h"
#include "runtime/stringlist.h"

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

// The texts share one buffer and are copied in blocks of fixed size: each must keep its own
// bounds and characters, empty ones included, at every length the blocks treat apart, added
// whole or in two parts from padded memory, with the room made ahead or not.
TEST(TStringList, KeepsEachTextWhateverItsLength) {
    std::vector<std::string> Texts;
    for (std::size_t Length = 0; Length <= 3 * TStringList::CopyBlock; ++Length) {
        std::string Text;
        for (std::size_t At = 0; At < Length; ++At) {
            Text += static_cast<char>('a' + (Length + At) % 26);
        }
        Texts.push_back(Text + (Length % 5 == 0 ? "\r" : ""));
    }
    TStringList List;
    List.Add(Texts[0]);
    List.Reserve(Texts.size(), 900);
    for (std::size_t Index = 1; Index < Texts.size(); ++Index) {
        const std::string_view Text = Texts[Index];
        const std::size_t Split = Index / 3;
        if (Index % 2 == 0) {
            List.Add(Text);
        } else {
            // Characters a block may read past either part, which must not reach the list.
            const std::string Padded = std::string(Text) + std::string(TStringList::CopyBlock, '#');
            const std::string_view Parts = Padded;
            List.AddPadded(Parts.substr(0, Split), Parts.substr(Split, Text.size() - Split));
        }
    }
    ASSERT_EQ(List.Count(), static_cast<Integer>(Texts.size()));
    for (std::size_t Index = 0; Index < Texts.size(); ++Index) {
        EXPECT_EQ(List.Get(static_cast<Integer>(Index)), Texts[Index]) << "text " << Index;
    }
}

// The window empties its list by moving a fresh one into it. A list moved from, by either
// means, must be fit to fill again, not left counting room it gave away.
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

// The window keeps one list from one calculation to the next. An empty list keeps its block
// for a search of much the same size, and fits it afresh to a much smaller one, or gives it back
// when nothing is reserved, so that the room a heavy calculation took does not outlive it. Its
// texts read back whole on either side of the block's huge pages.
TEST(TStringList, KeepsItsRoomForTheLikeAndFitsItToLessOrNothing) {
    const std::string Text(100, 'x');
    // Readable a block past its end, as AddPadded reads it.
    const std::string Padded = Text + std::string(TStringList::CopyBlock, '#');
    constexpr std::size_t Many = 40000; // 4 MB of text
    TStringList List;
    List.Reserve(Many, Many * Text.size());
    for (std::size_t Index = 0; Index < Many; ++Index) {
        const std::string_view Parts = Padded;
        List.AddPadded(Parts.substr(0, Text.size()), Parts.substr(Text.size(), 0));
    }
    const std::size_t Large = List.HeldBytes();
    EXPECT_GE(Large, Many * (Text.size() + sizeof(std::size_t)));
    EXPECT_EQ(List.Get(Many - 1), Text);

    const struct {
        std::size_t Texts;
        std::size_t Characters;
        bool Kept;
    } Cases[] = {
        {Many, Many * Text.size(), true},
        {Many / 2 + 1, (Many / 2 + 1) * Text.size(), true},
        {10, 1000, false},
        {0, 0, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Texts);
        List.Clear();
        List.Reserve(Many, Many * Text.size());
        ASSERT_EQ(List.HeldBytes(), Large);
        List.Clear();
        List.Reserve(Case.Texts, Case.Characters);
        if (Case.Kept) {
            EXPECT_EQ(List.HeldBytes(), Large);
        } else {
            EXPECT_LT(List.HeldBytes(), 2 * (Case.Characters + Case.Texts * sizeof(std::size_t)) +
                                            2 * TStringList::CopyBlock);
        }
    }
    List.Add("after");
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Get(0), "after");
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
