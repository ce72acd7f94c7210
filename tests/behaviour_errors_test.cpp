/*
 * Checks what the user is told when something fails, and that the program carries on afterwards.
 * One test feeds exceptions straight to ErrorMessage. The other counts the allocations of one
 * large search, then repeats that search with a different allocation failing each time, and goes
 * on pressing buttons to see the labels, the error box and the hourglass recover.
 */
#include "form/errormessage.h"
#include "runtime/errors.h"
#include "tests/behaviour_fixture.h"
#include "tests/scarce_memory.h"

#include <new>

namespace {

const std::string OutOfMemory = "Mémoire insuffisante : l'opération est abandonnée";

// The two run-time errors keep their own text, already in French. Library texts such as
// "basic_string::_M_create" must not reach the user, and 42 shows that a thrown value with no
// what() gets a message too.
TEST(ErrorMessage, RunTimeLayerSpeaksForItselfAnyOtherFailureInFrenchWords) {
    const std::string Unforeseen = "Erreur interne imprévue : l'opération est abandonnée";
    const struct {
        std::exception_ptr Error;
        std::string Message;
    } Cases[] = {
        {std::make_exception_ptr(TConvertError("'x' n'est pas une valeur entière correcte")),
         "'x' n'est pas une valeur entière correcte"},
        {std::make_exception_ptr(TListError("Indice de liste hors limites (-1)")),
         "Indice de liste hors limites (-1)"},
        {std::make_exception_ptr(std::bad_alloc()), OutOfMemory},
        {std::make_exception_ptr(std::bad_array_new_length()), OutOfMemory},
        {std::make_exception_ptr(std::length_error("basic_string::_M_create")), Unforeseen},
        {std::make_exception_ptr(std::runtime_error("std::bad_function_call")), Unforeseen},
        {std::make_exception_ptr(42), Unforeseen},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ErrorMessage(Case.Error), Case.Message);
    }
}

class TScarceMemoryTest : public TBehaviourTest {
protected:
    // A calculation with a few records, its second on show.
    void ShowAnEarlierCalculation() {
        // These entries give six records, and one press of the right arrow moves from index 0 to
        // index 1.
        TypeAll({"1", "2", "3", "0", "0", "0", "6"});
        Button1Click(View);
        BitBtn2Click(View);
        ASSERT_EQ(Shown(), (TShown{"1*2=2\n2*3=6\n", CounterText(1, 6), 1, 6, 6}));
    }
};

// Thousands of records.
constexpr std::array<const char*, 7> ManyRecords{"1", "2", "3", "4", "5", "6", "21"};

TEST_F(TScarceMemoryTest, MemoryRunningOutInTheSearchIsSaidInFrenchAndLeavesAFreshWindow) {
    ShowAnEarlierCalculation();
    TypeAll(ManyRecords);
    long SearchAllocations = 0;
    {
        const TScarceMemory Counting;
        Button1Click(View);
        SearchAllocations = Counting.Counted();
    }
    const TShown Complete = Shown();
    // The search takes the list's room in a few chunks, and grows its arrays there.
    ASSERT_GT(SearchAllocations, 2);
    ASSERT_GT(Complete.Count, 1000);

    // At each of the search's allocations in turn: its room, and midway through building its
    // graph.
    for (long FailAt = 1; FailAt <= SearchAllocations; ++FailAt) {
        SCOPED_TRACE(FailAt);
        // Six records are put back on show before each failure, so that a caption, index or count
        // left over from them would be noticed.
        ShowAnEarlierCalculation();
        TypeAll(ManyRecords);
        View.ErrorBoxes.clear();
        {
            const TScarceMemory Scarce(FailAt);
            Button1Click(View);
            ASSERT_TRUE(Scarce.Failed());
        }
        // The box holds the same words as ErrorMessage gives for std::bad_alloc, with a full stop
        // added.
        EXPECT_EQ(View.ErrorBoxes, std::vector{OutOfMemory + '.'});
        // The six earlier records are gone, but the target is already the new 21.
        EXPECT_EQ(Shown(), (TShown{"", "", 0, 0, 21}));
        EXPECT_FALSE(View.Waiting) << "the hourglass stayed";

        // The arrows have nothing to page, and the program carries on.
        BitBtn2Click(View);
        BitBtn1Click(View);
        EXPECT_EQ(Shown(), (TShown{"", "", 0, 0, 21}));
        Button1Click(View);
        EXPECT_EQ(Shown(), Complete);
        EXPECT_EQ(View.ErrorBoxes.size(), 1U);
    }
}

} // namespace
