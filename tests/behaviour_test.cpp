/*
 * Plays a user's presses against the form's handlers and checks what the window then shows. Most
 * tests type seven texts, six numbers and a target, press Button1Click to calculate, then page
 * through the records and compare the captions, index, count and target in one go. Others cover a
 * window with nothing calculated, a search that finds nothing, and entries that do not convert.
 */
#include "tests/behaviour_fixture.h"

namespace {

constexpr std::array<const char*, 7> OneTwoThreeToSix{"1", "2", "3", "0", "0", "0", "6"};

// The index counts from zero and the text from one, so index 0 of 6 reads "1/6". An empty list
// still has index 0, hence "1/0".
TEST(CounterText, GivesThePositionFromOneThenTheNumberOfRecords) {
    EXPECT_EQ(CounterText(0, 6), "1/6");
    EXPECT_EQ(CounterText(0, 0), "1/0");
    EXPECT_EQ(CounterText(175872, 175873), "175873/175873");
}

TEST_F(TBehaviourTest, TheLongestCounterIsTheOneOfTheLargestList) {
    TypeAll({"-1", "-1", "-1", "-1", "-1", "-1", "3"});
    Button1Click(View);
    ShowLastSolution(View);
    EXPECT_EQ(Solutions.Count(), MostRecords);
    EXPECT_EQ(View.Counter, CounterText(MostRecords - 1, MostRecords));
}

// One press of a user's session, then the record on show and its position.
struct TPress {
    // The calculating button and the paging handlers share this signature, so a table or a loop
    // can hold any of them.
    void (*Handler)(TFormView&);
    const char* Record;
    Integer Index;
};

// The walk runs into both ends on purpose: pressing right at index 5 or left at index 0 must
// repeat the same record. The first press is already such a case, since a calculation leaves index
// 0 on show.
TEST_F(TBehaviourTest, ArrowsHomeAndEndWalkTheLastCalculationsRecordsWithoutWrapping) {
    TypeAll(OneTwoThreeToSix);
    Button1Click(View);
    EXPECT_FALSE(View.Waiting) << "the hourglass stayed";
    EXPECT_EQ(View.Waits, 1);
    // Typing without "Calculer" is not calculated: the arrows still walk these six records.
    TypeAll({"9", "9", "9", "9", "9", "9", "1"});

    const TPress Walk[] = {
        {BitBtn1Click, "1+2=3\n3+3=6\n", 0},
        {BitBtn2Click, "1*2=2\n2*3=6\n", 1},
        {BitBtn2Click, "1+3=4\n4+2=6\n", 2},
        {BitBtn2Click, "1*3=3\n3*2=6\n", 3},
        {BitBtn2Click, "2+3=5\n1+5=6\n", 4},
        {BitBtn2Click, "2*3=6\n", 5},
        {BitBtn2Click, "2*3=6\n", 5},
        {ShowLastSolution, "2*3=6\n", 5},
        {BitBtn1Click, "2+3=5\n1+5=6\n", 4},
        {BitBtn1Click, "1*3=3\n3*2=6\n", 3},
        {ShowFirstSolution, "1+2=3\n3+3=6\n", 0},
        {ShowFirstSolution, "1+2=3\n3+3=6\n", 0},
        {BitBtn1Click, "1+2=3\n3+3=6\n", 0},
        {ShowLastSolution, "2*3=6\n", 5},
        {BitBtn1Click, "2+3=5\n1+5=6\n", 4},
    };
    for (std::size_t Press = 0; Press < std::size(Walk); ++Press) {
        Walk[Press].Handler(View);
        EXPECT_EQ(Shown(), (TShown{Walk[Press].Record, CounterText(Walk[Press].Index, 6),
                                   Walk[Press].Index, 6, 6}))
            << "after press " << Press + 1;
    }
    EXPECT_TRUE(View.ErrorBoxes.empty());
}

// In the second case the lone 5 equals the target, but no step can be taken with a single number,
// so there is no record to list.
TEST_F(TBehaviourTest, NoRecordSaysSoAndNoPressPages) {
    const struct {
        const char* Why;
        std::array<const char*, 7> Entries;
    } Cases[] = {
        {"all seven entries 0", {"0", "0", "0", "0", "0", "0", "0"}},
        {"the target is one of the numbers, reached no other way",
         {"5", "0", "0", "0", "0", "0", "5"}},
    };
    for (const auto& Case : Cases) {
        TypeAll(Case.Entries);
        // Button1Click has to come first, as it does the calculation; the four presses after it
        // must leave its captions unchanged.
        for (void (*Press)(TFormView&) :
             {Button1Click, BitBtn1Click, BitBtn2Click, ShowFirstSolution, ShowLastSolution}) {
            Press(View);
            EXPECT_EQ(View.Record, "Pas de bon compte !") << Case.Why;
            EXPECT_EQ(View.Counter, CounterText(0, 0)) << Case.Why;
        }
    }
    EXPECT_TRUE(View.ErrorBoxes.empty());
}

// Before any calculation both captions stay empty, unlike a search without records, which shows a
// message and "1/0".
TEST_F(TBehaviourTest, NoPressPagesAFreshWindow) {
    for (void (*Press)(TFormView&) :
         {BitBtn1Click, BitBtn2Click, ShowFirstSolution, ShowLastSolution}) {
        Press(View);
    }
    EXPECT_EQ(Shown(), (TShown{"", "", 0, 0, 0}));
    EXPECT_TRUE(View.ErrorBoxes.empty());
}

// Each case starts again from six records with the third on show, then spoils one entry and
// calculates. Index 2 is used because a reset to the first record would then be visible.
TEST_F(TBehaviourTest, RefusedEntryIsSaidThenSelectedAndLeavesTheLastCalculationAsItWas) {
    const struct {
        TControl Entry;
        const char* Text;
    } Cases[] = {
        {TControl::Edit1, "abc"}, {TControl::Edit6, "7 "},  {TControl::Edit7, ""},
        {TControl::Edit3, "-$5"}, {TControl::Edit4, "<b>"}, {TControl::Edit2, "é"},
        {TControl::Edit7, "x"},
    };
    for (const auto& Case : Cases) {
        // Relies on Edit1 to Edit7 having consecutive values: Edit3 gives 2, the third place in
        // View.Entries. When the case is Edit7 this is 6, and its text replaces the "9" typed as
        // the new target.
        const auto Entry =
            static_cast<std::size_t>(Case.Entry) - static_cast<std::size_t>(TControl::Edit1);
        SCOPED_TRACE(std::string(LayoutOf(Case.Entry).Name) + " = \"" + Case.Text + '"');
        TypeAll(OneTwoThreeToSix);
        Button1Click(View);
        BitBtn2Click(View);
        BitBtn2Click(View);
        View.ErrorBoxes.clear();
        View.Selected.reset();
        // Waits adds up over the whole test, so only its change across the press tells whether a
        // search ran.
        const int Waits = View.Waits;

        // A new target first, so that a target taken before every entry has converted shows.
        // (From a std::string: GCC 12 at -O3 warns, wrongly, of an overlapping copy otherwise.)
        View.Entries[6] = std::string("9");
        View.Entries[Entry] = Case.Text;
        Button1Click(View);

        EXPECT_EQ(View.ErrorBoxes, std::vector{RefusalMessage(Case.Text)});
        EXPECT_EQ(View.Selected, Case.Entry);
        // The target is still 6, not 9, and the counter still reads "3/6".
        EXPECT_EQ(Shown(), (TShown{"1+3=4\n4+2=6\n", CounterText(2, 6), 2, 6, 6}));
        EXPECT_EQ(View.Waits, Waits) << "the search ran";

        // The program carries on, still paging through the last calculation.
        BitBtn1Click(View);
        EXPECT_EQ(Shown(), (TShown{"1*2=2\n2*3=6\n", CounterText(1, 6), 1, 6, 6}));
        EXPECT_EQ(View.ErrorBoxes.size(), 1U);
    }
}

// Three entries are wrong, at places 1, 3 and 6. Only "x" is reported, in a single box, so the
// conversion has to stop at the first refusal in entry order.
TEST_F(TBehaviourTest, TheFirstRefusedEntryIsTheOneSaidAndSelected) {
    TypeAll({"1", "x", "3", "y", "0", "0", "z"});
    Button1Click(View);
    EXPECT_EQ(View.ErrorBoxes, std::vector{RefusalMessage("x")});
    EXPECT_EQ(View.Selected, TControl::Edit2);
}

} // namespace
