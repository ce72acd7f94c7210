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

} // namespace
