#include "app/qtfrench.h"
#include "tests/form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTranslator>

namespace {

// The chain 1+2=3, 3+3=6 as it is copied: one step per line, each ended by a line feed.
const QString FirstChain = QStringLiteral("1+2=3\n3+3=6\n");

class TCopyTest : public TFormTest {
protected:
    TCopyTest() {
        TypeAll({"1", "2", "3", "0", "0", "0", "6"});
        Click("Button1");
        QGuiApplication::clipboard()->clear();
    }

    // Drags the mouse from the start of the chain's first line to the empty line after its
    // second, then presses Ctrl+C.
    void SelectWithTheMouseAndCopy() {
        const int LineHeight = QFontMetrics(Label1->font()).height();
        const QPoint End(Label1->width() - 1, 2 * LineHeight + LineHeight / 2);
        // Not at 0, 0, which QTest takes for the label's middle.
        QTest::mousePress(Label1, Qt::LeftButton, {}, QPoint(1, 1));
        QTest::mouseMove(Label1, End);
        QTest::mouseRelease(Label1, Qt::LeftButton, {}, End);
        QTest::keyClick(Label1, Qt::Key_C, Qt::ControlModifier);
    }

    QLabel* Label1 = Control<QLabel>("Label1");
};

TEST_F(TCopyTest, TheChainOnShowIsCopiedOneStepPerLine) {
    SelectWithTheMouseAndCopy();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), FirstChain);
    EXPECT_EQ(Label1->selectedText().size(), FirstChain.size());
}

TEST_F(TCopyTest, ItsFrenchContextMenuCopiesAndSelectsAll) {
    QTranslator Catalogue;
    ASSERT_TRUE(InstallQtFrench(Catalogue));

    QMenu& First = OpenContextMenu("Label1");
    ASSERT_EQ(EntriesOf(First), QStringList({"Copier", "Tout sélectionner"}));
    EXPECT_FALSE(First.actions().constFirst()->isEnabled()) << "Copier, with nothing selected";
    First.actions().constLast()->trigger();
    First.close();
    QMenu& Second = OpenContextMenu("Label1");
    Second.actions().constFirst()->trigger();
    Second.close();

    EXPECT_EQ(QGuiApplication::clipboard()->text(), FirstChain);
}

// The label drops its selection when a click on a button takes the focus from it, so that the
// selection never outlives the record it was made on, nor stays on a record shown again.
TEST_F(TCopyTest, PagingOrANewCalculationClearsTheSelection) {
    for (const char* Button : {"BitBtn2", "BitBtn1", "Button1"}) {
        SelectWithTheMouseAndCopy();
        ASSERT_TRUE(Label1->hasSelectedText()) << "before " << Button;
        Click(Button);
        EXPECT_FALSE(Label1->hasSelectedText()) << "after " << Button;
    }
    EXPECT_EQ(Caption("Label1"), FirstChain);
}

TEST_F(TCopyTest, TheLabelLooksAsIfItCouldNotBeSelected) {
    SelectWithTheMouseAndCopy();
    Click("BitBtn2");
    const QImage Selectable = Label1->grab().toImage();
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);
    const QImage Fixed = Label1->grab().toImage();
    EXPECT_TRUE(Selectable == Fixed);
}

// Before any calculation the label is empty: its menu offers nothing to copy nor to select.
TEST_F(TFormTest, TheEmptyChainsContextMenuOffersNothing) {
    QMenu& Menu = OpenContextMenu("Label1");
    ASSERT_EQ(EntriesOf(Menu).size(), 2);
    for (const QAction* Action : Menu.actions()) {
        EXPECT_TRUE(Action->isSeparator() || !Action->isEnabled()) << Action->text().toStdString();
    }
    Menu.close();
}

} // namespace
