#include "tests/form_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace {

TEST_F(TFormTest, EveryEntryStartsAtZeroAndRefusesAFourthCharacter) {
    // What is typed, then what the entry keeps: three UTF-16 units, and no half of a character
    // whose surrogate pair no longer fits.
    const struct {
        const char* Typed;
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
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Control("Edit1")->setFocus();

    QStringList Visited;
    for (int Press = 0; Press <= 10; ++Press) {
        QWidget* Focused = QApplication::focusWidget();
        ASSERT_NE(Focused, nullptr) << "after " << Press << " presses";
        Visited << Focused->objectName();
        QTest::keyClick(Focused, Qt::Key_Tab);
    }
    const QStringList Expected{"Edit1", "Edit2",   "Edit3",   "Edit4",   "Edit5", "Edit6",
                               "Edit7", "Button1", "BitBtn1", "BitBtn2", "Edit1"};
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
    // The control that has the focus, the key pressed, then what the counter reads.
    const struct {
        const char* Control;
        Qt::Key Key;
        const char* Counter;
    } Presses[] = {
        {"Edit7", Qt::Key_Return, ""},      {"Button1", Qt::Key_Return, "1/6"},
        {"BitBtn2", Qt::Key_Return, "2/6"}, {"BitBtn2", Qt::Key_Enter, "3/6"},
        {"Edit1", Qt::Key_Enter, "3/6"},    {"BitBtn1", Qt::Key_Enter, "2/6"},
        {"BitBtn1", Qt::Key_Return, "1/6"}, {"BitBtn2", Qt::Key_Return, "2/6"},
        {"Button1", Qt::Key_Enter, "1/6"},  {"Edit4", Qt::Key_Return, "1/6"},
    };
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    for (std::size_t Press = 0; Press < std::size(Presses); ++Press) {
        QWidget* Focused = Control(Presses[Press].Control);
        Focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused, Presses[Press].Key);
        EXPECT_EQ(Caption("Label3"), QString::fromUtf8(Presses[Press].Counter))
            << "after press " << Press + 1 << " on " << Presses[Press].Control;
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TFormTest, TheFirstEntryOpensSelectedSoTypingReplacesIt) {
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    auto* Edit1 = Control<QLineEdit>("Edit1");
    ASSERT_EQ(QApplication::focusWidget(), Edit1);
    EXPECT_EQ(Edit1->selectedText(), "0");

    QTest::keyClicks(QApplication::focusWidget(), "100");
    EXPECT_EQ(Edit1->text(), "100");
}

} // namespace
