/*
 * Checks what the user is told when something fails, first by handing ErrorMessage a table of
 * exceptions, then by making an allocation fail in a real calculation. The second test measures
 * before it breaks anything: one counted run gives both the number of allocations and the complete
 * result. Each later run fails at a point chosen from that number, and must end with one error
 * box, an empty record and a window that can calculate the same result again.
 */
#include "mainform/handlerguard.h"
#include "runtime/errors.h"
#include "tests/form_fixture.h"
#include "tests/scarce_memory.h"

#include <QGuiApplication>
#include <new>

namespace {

const QString OutOfMemory = QString::fromUtf8("Mémoire insuffisante : l'opération est abandonnée");

TEST(ErrorMessage, RunTimeLayerSpeaksForItselfAnyOtherFailureInFrenchWords) {
    const QString Unforeseen =
        QString::fromUtf8("Erreur interne imprévue : l'opération est abandonnée");
    const struct {
        // An exception_ptr can hold any thrown type, so one table covers library exceptions, the
        // run-time layer's own and a bare int.
        std::exception_ptr Error;
        QString Message;
    } Cases[] = {
        {std::make_exception_ptr(TConvertError("'x' n'est pas une valeur entière correcte")),
         QString::fromUtf8("'x' n'est pas une valeur entière correcte")},
        {std::make_exception_ptr(TListError("Indice de liste hors limites (-1)")),
         QStringLiteral("Indice de liste hors limites (-1)")},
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

class TScarceMemoryTest : public TFormTest {
protected:
    // A calculation with a few records, its second on show.
    void ShowAnEarlierCalculation() {
        TypeAll({"1", "2", "3", "0", "0", "0", "6"});
        Click("Button1");
        Click("BitBtn2");
        ASSERT_EQ(Shown(), (TShown{"1*2=2\n2*3=6\n", "2/6", 1, 6, 6}));
    }
};

// Thousands of records.
constexpr std::array<const char*, 7> ManyRecords{"1", "2", "3", "4", "5", "6", "21"};

TEST_F(TScarceMemoryTest, MemoryRunningOutInTheSearchIsSaidInFrenchAndLeavesAFreshWindow) {
    ShowAnEarlierCalculation();
    TypeAll(ManyRecords);
    long SearchAllocations = 0;
    {
        // Built without a number to fail at, it lets the click succeed and gives the count from
        // which the failing runs take their midpoint.
        const TScarceMemory Counting;
        Click("Button1");
        SearchAllocations = Counting.Counted();
    }
    const TShown Complete = Shown();
    // The search builds its graph in a few dozen blocks before the list takes its room.
    ASSERT_GT(SearchAllocations, 2);
    ASSERT_GT(Complete.Count, 1000);

    // At the search's first allocation, and midway through building its graph.
    for (const long FailAt : {1L, SearchAllocations / 2}) {
        SCOPED_TRACE(FailAt);
        ShowAnEarlierCalculation();
        TypeAll(ManyRecords);
        ShownBoxes.clear();
        {
            // The guard's scope covers the click alone, so the checks below allocate outside it.
            const TScarceMemory Scarce(FailAt);
            Click("Button1");
            ASSERT_TRUE(Scarce.Failed());
        }
        EXPECT_EQ(ShownBoxes,
                  std::vector<TShownBox>({{"Ardoisine", OutOfMemory + '.', QMessageBox::Critical,
                                           QMessageBox::Ok, Qt::PlainText}}));
        // The target already reads 21, the seventh entry, while the labels, index and count are
        // back to nothing: the earlier 2/6 must not survive a failed search.
        EXPECT_EQ(Shown(), (TShown{"", "", 0, 0, 21}));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";

        // The arrows have nothing to page, and the program carries on.
        Click("BitBtn2");
        Click("BitBtn1");
        EXPECT_EQ(Shown(), (TShown{"", "", 0, 0, 21}));
        Click("Button1");
        EXPECT_EQ(Shown(), Complete);
        EXPECT_EQ(ShownBoxes.size(), 1U);
    }
}

} // namespace
