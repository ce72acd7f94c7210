#include "form/layout.h"
#include "tests/form_fixture.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStyleHints>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {

constexpr std::array<const char*, 7> OneTwoThreeToSix{"1", "2", "3", "0", "0", "0", "6"};
// The longest list the entries allow: 175,873 records.
constexpr std::array<const char*, 7> MinusOnesToThree{"-1", "-1", "-1", "-1", "-1", "-1", "3"};

class TPagingTest : public TFormTest {
protected:
    TPagingTest() {
        if (!Activate()) {
            ADD_FAILURE() << "the window never became active";
        }
    }

    void Calculate(const std::array<const char*, 7>& Entries) {
        TypeAll(Entries);
        Click("Button1");
    }
    // Presses Key on the control, given the focus first as Tab would.
    void Press(const char* Name, Qt::Key Key) {
        QWidget* Focused = Control(Name);
        Focused->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Focused, Key);
    }
    // The record on show, and the counter beside it, are those of the list at SolutionIndex.
    void ExpectRecordAndCounterAgree(const std::string& When) const {
        std::string Record(Solutions.Get(SolutionIndex));
        std::replace(Record.begin(), Record.end(), '\r', '\n');
        EXPECT_EQ(Caption("Label1").toStdString(), Record) << When;
        EXPECT_EQ(Caption("Label3").toStdString(), CounterText(SolutionIndex, Solutions.Count()))
            << When;
    }
};

TEST_F(TPagingTest, HomeAndEndOnAFocusedArrowReachTheFirstAndLastRecord) {
    // Before any calculation there is nothing to reach.
    Press("BitBtn2", Qt::Key_End);
    EXPECT_EQ(Caption("Label3"), "");

    Calculate(OneTwoThreeToSix);
    // The control with the focus, the key, then the index of the record on show among six.
    const struct {
        const char* Control;
        Qt::Key Key;
        Integer Index;
    } Presses[] = {
        {"BitBtn2", Qt::Key_End, 5},  {"BitBtn2", Qt::Key_End, 5}, {"BitBtn1", Qt::Key_Home, 0},
        {"BitBtn1", Qt::Key_Home, 0}, {"BitBtn1", Qt::Key_End, 5}, {"BitBtn2", Qt::Key_Home, 0},
        {"Button1", Qt::Key_End, 0},  {"Edit7", Qt::Key_End, 0},   {"BitBtn2", Qt::Key_End, 5},
        {"Button1", Qt::Key_Home, 5}, {"Edit1", Qt::Key_Home, 5},
    };
    for (std::size_t At = 0; At < std::size(Presses); ++At) {
        Press(Presses[At].Control, Presses[At].Key);
        const std::string When = "after press " + std::to_string(At + 1);
        EXPECT_EQ(SolutionIndex, Presses[At].Index) << When;
        ExpectRecordAndCounterAgree(When);
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

// Holds the arrow down with the left mouse button, or with Key when there is one, or lets it go.
void HoldDown(QWidget* Arrow, std::optional<Qt::Key> Key, bool Down) {
    if (!Key) {
        if (Down) {
            QTest::mousePress(Arrow, Qt::LeftButton);
        } else {
            QTest::mouseRelease(Arrow, Qt::LeftButton);
        }
    } else if (Down) {
        QTest::keyPress(Arrow, *Key);
    } else {
        QTest::keyRelease(Arrow, *Key);
    }
}

// The platform's rate of key repeats, in repeats a second.
qreal KeyRepeatsPerSecond() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
    return QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
}

TEST_F(TPagingTest, AnArrowHeldDownPagesOnAtThePlatformsRepeatRate) {
    Calculate(MinusOnesToThree);
    // The arrow, what holds it down (the mouse where no key is given), and the way it pages.
    const struct {
        const char* Arrow;
        std::optional<Qt::Key> Key;
        int Direction;
    } Holds[] = {
        {"BitBtn2", {}, 1},
        {"BitBtn2", Qt::Key_Space, 1},
        {"BitBtn1", Qt::Key_Return, -1},
        {"BitBtn1", Qt::Key_Enter, -1},
    };
    for (const auto& Hold : Holds) {
        const std::string What = std::string(Hold.Arrow) + " held by " +
                                 (Hold.Key ? QKeySequence(*Hold.Key).toString().toStdString()
                                           : std::string("the mouse"));
        auto* Arrow = Control<QAbstractButton>(Hold.Arrow);
        EXPECT_EQ(Arrow->autoRepeatDelay(),
                  QGuiApplication::styleHints()->mousePressAndHoldInterval())
            << What;
        EXPECT_EQ(Arrow->autoRepeatInterval(), qRound(1000 / KeyRepeatsPerSecond())) << What;

        // From the end it moves away from, so that it never reaches the other.
        Press(Hold.Arrow, Hold.Direction > 0 ? Qt::Key_Home : Qt::Key_End);
        const Integer Before = SolutionIndex;
        QElapsedTimer Holding;
        Holding.start();
        HoldDown(Arrow, Hold.Key, true);
        QTest::qWait(Arrow->autoRepeatDelay() + 10 * Arrow->autoRepeatInterval());
        HoldDown(Arrow, Hold.Key, false);
        const qint64 HeldFor = Holding.elapsed();

        // A page as the press becomes a hold, one each interval after, one on release; a busy
        // machine may turn fewer, never more.
        const Integer Moved = (SolutionIndex - Before) * Hold.Direction;
        const qint64 Repeats = (HeldFor - Arrow->autoRepeatDelay()) / Arrow->autoRepeatInterval();
        EXPECT_GE(Moved, 3) << What << " for " << HeldFor << " ms";
        EXPECT_LE(Moved, Repeats + 3) << What << " for " << HeldFor << " ms";
        ExpectRecordAndCounterAgree(What);
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

// A key held down reaches the window as the keyboard repeats it: a press, then a release and a
// press marked as repeats for each repeat, then the release. The arrow pages on its own timer,
// whatever the key: held for less than its delay, once, as the key comes up.
TEST_F(TPagingTest, AKeyHeldDownBrieflyPagesOnceWhateverItsRepeats) {
    Calculate(OneTwoThreeToSix);
    for (const Qt::Key Key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        const QString Name = QKeySequence(Key).toString();
        QWidget* Arrow = Control("BitBtn2");
        Press("BitBtn2", Qt::Key_Home);
        const auto Send = [&](QEvent::Type Type, bool Repeat) {
            QKeyEvent Event(Type, Key, Qt::NoModifier, Key == Qt::Key_Space ? " " : "\r", Repeat);
            QApplication::sendEvent(Arrow, &Event);
        };
        Send(QEvent::KeyPress, false);
        for (int Repeat = 0; Repeat < 3; ++Repeat) {
            Send(QEvent::KeyRelease, true);
            Send(QEvent::KeyPress, true);
        }
        Send(QEvent::KeyRelease, false);
        EXPECT_EQ(SolutionIndex, 1) << Name.toStdString();
    }
}

TEST_F(TPagingTest, TheWholeCounterFitsItsLabelUpToTheLongestList) {
    const auto* Label3 = Control<QLabel>("Label3");
    const int Designed = LayoutOf(TControl::Label3).FontPixels;
    const auto Fits = [Label3](int Pixels) {
        QFont Font = Label3->font();
        Font.setPixelSize(Pixels);
        return QFontMetrics(Font).horizontalAdvance(Label3->text()) <=
               Label3->contentsRect().width();
    };
    // The entries, then the key pressed on the arrow with the focus, if any, then the counter's
    // position and count: its shortest and longest texts, and one of each length between.
    const struct {
        const std::array<const char*, 7>& Entries;
        const char* Arrow;
        Qt::Key Key;
        Integer Index;
        Integer Count;
    } Cases[] = {
        {OneTwoThreeToSix, nullptr, {}, 0, 6},
        {MinusOnesToThree, nullptr, {}, 0, MostRecords},
        {MinusOnesToThree, "BitBtn2", Qt::Key_End, MostRecords - 1, MostRecords},
        {MinusOnesToThree, "BitBtn1", Qt::Key_Space, MostRecords - 2, MostRecords},
        {MinusOnesToThree, "BitBtn1", Qt::Key_Home, 0, MostRecords},
    };
    for (const auto& Case : Cases) {
        if (Case.Arrow == nullptr) {
            Calculate(Case.Entries);
        } else {
            Press(Case.Arrow, Case.Key);
        }
        const std::string Counter = CounterText(Case.Index, Case.Count);
        ASSERT_EQ(Label3->text().toStdString(), Counter);
        const int Pixels = Label3->font().pixelSize();
        EXPECT_TRUE(Fits(Pixels)) << Counter << " at " << Pixels << " px";
        // Drawn smaller only as far as it must be.
        EXPECT_TRUE(Pixels == Designed || !Fits(Pixels + 1)) << Counter << " at " << Pixels;
        EXPECT_LE(Pixels, Designed) << Counter;
        EXPECT_TRUE(Label3->font().bold()) << Counter;
        EXPECT_EQ(QFontInfo(Label3->font()).family(), "DejaVu Sans") << Counter;
    }
}

} // namespace
