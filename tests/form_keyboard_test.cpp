/*
 * Covers what the keyboard does in the window: how much text an entry takes, where Tab leads, and
 * which controls Enter and Return act on. Keys are sent to a chosen widget, so tests that depend
 * on the focus first activate the window or set the focus themselves. Expected Tab stops come from
 * the layout table, while results are read from the controls' own texts.
 */
#include "form/layout.h"
#include "tests/form_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <optional>

namespace {

TEST_F(TFormTest, EveryEntryStartsAtZeroAndRefusesAFourthCharacter) {
    // What is typed, then what the entry keeps: three UTF-16 units, and no half of a character
    // whose surrogate pair no longer fits.
    const struct {
        const char* Typed;
        // The emoji takes two units: after 12 it would make four and is dropped whole, while of
        // two in a row the first fits and the second would again make four.
        const char* Kept;
    } Cases[] = {{"1234", "123"}, {"12😀", "12"}, {"😀😀", "😀"}};
    for (const char* Name : EntryNames) {
        EXPECT_EQ(Control<QLineEdit>(Name)->text(), "0") << Name;
        for (const auto& Case : Cases) {
            Type(Name, QString::fromUtf8(Case.Typed));
            EXPECT_EQ(Control<QLineEdit>(Name)->text(), QString::fromUtf8(Case.Kept))
                << Name << " after typing " << Case.Typed;
        }
    }
}

TEST_F(TFormTest, TabVisitsTheEntriesThenCalculerThenTheArrows) {
    ASSERT_TRUE(Activate());
    Control("Edit1")->setFocus();

    QStringList Visited;
    // The focus is noted before Tab is pressed, so eleven rounds list the ten stops and then the
    // first again, which shows that the order is a ring.
    for (int Press = 0; Press <= 10; ++Press) {
        QWidget* Focused = QApplication::focusWidget();
        ASSERT_NE(Focused, nullptr) << "after " << Press << " presses";
        Visited << Focused->objectName();
        QTest::keyClick(Focused, Qt::Key_Tab);
    }
    QStringList Expected;
    for (const TControl Control : TabOrder()) {
        Expected << QString::fromUtf8(LayoutOf(Control).Name);
    }
    Expected << Expected.front();
    EXPECT_EQ(Visited, Expected);
}

TEST_F(TFormTest, EnterInAnEntryDoesNotCalculate) {
    TypeAll({"1", "2", "3", "0", "0", "0", "6"});
    for (const char* Name : EntryNames) {
        for (Qt::Key Key : {Qt::Key_Return, Qt::Key_Enter}) {
            Control(Name)->setFocus();
            QTest::keyClick(Control(Name), Key);
        }
    }
    EXPECT_EQ(Caption("Label1"), "");
    EXPECT_EQ(Caption("Label3"), "");
}

TEST_F(TFormTest, EnterOrReturnPressesAFocusedButtonButNotAnEntry) {
    TypeAll({"1", "2", "3", "0", "0", "0", "6"});
    // The control that has the focus, the key pressed, then the index of the record on show
    // among six; none while nothing is calculated.
    const struct {
        const char* Control;
        Qt::Key Key;
        std::optional<Integer> Index;
    } Presses[] = {
        {"Edit7", Qt::Key_Return, {}},  {"Button1", Qt::Key_Return, 0},
        {"BitBtn2", Qt::Key_Return, 1}, {"BitBtn2", Qt::Key_Enter, 2},
        {"Edit1", Qt::Key_Enter, 2},    {"BitBtn1", Qt::Key_Enter, 1},
        {"BitBtn1", Qt::Key_Return, 0}, {"BitBtn2", Qt::Key_Return, 1},
        {"Button1", Qt::Key_Enter, 0},  {"Edit4", Qt::Key_Return, 0},
    };
    ASSERT_TRUE(Activate());
    // The presses build on one another: two on BitBtn2 lead from index 0 to 2, Edit1 leaves it at
    // 2, and a later press on Button1 calculates afresh and returns to 0.
    for (std::size_t Press = 0; Press < std::size(Presses); ++Press) {
        QWidget* Focused = Control(Presses[Press].Control);
        Focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused, Presses[Press].Key);
        const std::optional<Integer> Index = Presses[Press].Index;
        EXPECT_EQ(Caption("Label3").toStdString(), Index ? CounterText(*Index, 6) : "")
            << "after press " << Press + 1 << " on " << Presses[Press].Control;
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TFormTest, TheFirstEntryOpensSelectedSoTypingReplacesIt) {
    ASSERT_TRUE(Activate());
    auto* Edit1 = Control<QLineEdit>("Edit1");
    ASSERT_EQ(QApplication::focusWidget(), Edit1);
    EXPECT_EQ(Edit1->selectedText(), "0");

    // Typed without the Ctrl+A that Type sends, so the text is replaced only if the window opened
    // with the entry selected.
    QTest::keyClicks(QApplication::focusWidget(), "100");
    EXPECT_EQ(Edit1->text(), "100");
}

} // namespace
