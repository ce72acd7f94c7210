#include "win32/tests/window_fixture.h"

#include <string>
#include <vector>

namespace {

TEST_F(TWindowTest, TheFirstEntryHasTheFocusWithItsZeroSelected) {
    EXPECT_TRUE(IsReadyToRetype(TControl::Edit1));
}

TEST_F(TWindowTest, TabVisitsTheEntriesThenCalculerThenTheArrows) {
    const std::vector<TControl> Expected{
        TControl::Edit1,   TControl::Edit2,   TControl::Edit3, TControl::Edit4,
        TControl::Edit5,   TControl::Edit6,   TControl::Edit7, TControl::Button1,
        TControl::BitBtn1, TControl::BitBtn2, TControl::Edit1,
    };
    SetFocus(Control(TControl::Edit1));
    for (std::size_t Press = 0; Press < Expected.size(); ++Press) {
        EXPECT_EQ(GetFocus(), Control(Expected[Press])) << "after " << Press << " presses";
        this->Press(VK_TAB);
    }
}

TEST_F(TWindowTest, EveryEntryRefusesAFourthCharacter) {
    for (const TControl Entry : EntryControls) {
        SetFocus(Control(Entry));
        SendMessageW(Control(Entry), EM_SETSEL, 0, -1);
        for (const wchar_t Typed : std::wstring(L"1234")) {
            SendMessageW(Control(Entry), WM_CHAR, Typed, 1);
        }
        EXPECT_EQ(Text(Entry), L"123");
    }
}

TEST_F(TWindowTest, EnterPressesAFocusedButtonButNotAnEntry) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    // The control that has the focus, the key pressed, then what the counter reads.
    const struct {
        TControl Focused;
        UINT Key;
        const wchar_t* Counter;
    } Presses[] = {
        {TControl::Edit7, VK_RETURN, L""},      {TControl::Button1, VK_RETURN, L"1/6"},
        {TControl::BitBtn2, VK_RETURN, L"2/6"}, {TControl::BitBtn2, VK_SPACE, L"3/6"},
        {TControl::Edit1, VK_RETURN, L"3/6"},   {TControl::BitBtn1, VK_RETURN, L"2/6"},
        {TControl::Button1, VK_SPACE, L"1/6"},  {TControl::Edit4, VK_RETURN, L"1/6"},
    };
    for (const auto& Step : Presses) {
        SetFocus(Control(Step.Focused));
        Press(Step.Key);
        EXPECT_EQ(Text(TControl::Label3), Step.Counter);
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

// Held down, Enter presses « Calculer » once: its repeats do not calculate again, which would
// bring the view back to the first record.
TEST_F(TWindowTest, EnterHeldOnCalculerCalculatesOnce) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    SetFocus(Control(TControl::Button1));
    KeyDown(VK_RETURN);
    BitBtn2Click(Form);
    ASSERT_EQ(Text(TControl::Label3), L"2/6");
    KeyDown(VK_RETURN, true);
    KeyDown(VK_RETURN, true);
    KeyUp(VK_RETURN);
    EXPECT_EQ(Text(TControl::Label3), L"2/6");
}

class THeldArrowTest : public TWindowTest {
protected:
    THeldArrowTest() {
        TypeAll({L"1", L"2", L"3", L"4", L"5", L"6", L"7"});
        Click(TControl::Button1);
        SetFocus(Control(TControl::BitBtn2));
    }

    int Position() const { return std::stoi(Text(TControl::Label3)); }
};

TEST_F(THeldArrowTest, SpaceOrEnterHeldDownPagesOnAtTheKeyboardsRepeat) {
    for (const UINT Key : {VK_SPACE, VK_RETURN}) {
        const int Before = Position();
        KeyDown(Key);
        for (int Repeat = 0; Repeat < 3; ++Repeat) {
            KeyDown(Key, true);
        }
        KeyUp(Key);
        // Space presses as it comes up, Enter as it goes down; each repeat presses again.
        EXPECT_EQ(Position(), Before + 4) << Key;
    }
}

// The keyboard's settings, as Windows documents them: the delay before a key repeats, from 0
// (250 ms) to 3 (1 s), and its rate, from 0 (about 2.5 repeats a second) to 31 (about 30).
struct TKeyboard {
    DWORD Delay;
    double RepeatsPerSecond;
};

TKeyboard KeyboardSettings() {
    int Delay = 0;
    DWORD Speed = 0;
    SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &Delay, 0);
    SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &Speed, 0);
    return {static_cast<DWORD>(Delay + 1) * 250, 2.5 + Speed * (30 - 2.5) / 31};
}

class TMouseHoldTest : public THeldArrowTest {
protected:
    void ButtonDown(int X, int Y) {
        Start = GetTickCount();
        SendMessageW(Control(TControl::BitBtn2), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X, Y));
    }
    void MouseMove(int X, int Y) {
        SendMessageW(Control(TControl::BitBtn2), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(X, Y));
    }
    void ButtonUp(int X, int Y) {
        SendMessageW(Control(TControl::BitBtn2), WM_LBUTTONUP, 0, MAKELPARAM(X, Y));
        Pump(0);
    }
    // Runs the message loop until Milliseconds after the press, noting when each page turned,
    // in milliseconds from the press.
    std::vector<DWORD> PagesUntil(DWORD Milliseconds) {
        std::vector<DWORD> Pages;
        int Shown = Position();
        while (GetTickCount() - Start < Milliseconds) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
            Pump(0);
            for (; Shown < Position(); ++Shown) {
                Pages.push_back(GetTickCount() - Start);
            }
        }
        return Pages;
    }

    DWORD Start = 0;
};

// The first page comes once the press has lasted the keyboard's delay, the next at its rate of
// repeats (a busy machine may turn them late, never early), and one more on release.
TEST_F(TMouseHoldTest, TheMouseHeldDownPagesOnAtTheKeyboardsDelayAndRate) {
    const TKeyboard Keyboard = KeyboardSettings();
    const double Interval = 1000 / Keyboard.RepeatsPerSecond;
    const int Before = Position();
    ButtonDown(5, 5);
    const std::vector<DWORD> Pages = PagesUntil(Keyboard.Delay + static_cast<DWORD>(12 * Interval));
    ButtonUp(5, 5);
    ASSERT_GE(Pages.size(), 3U) << "pages while held";
    // A timer may come a tick early.
    EXPECT_GE(Pages.front() + 16, Keyboard.Delay);
    const double Mean =
        static_cast<double>(Pages.back() - Pages.front()) / static_cast<double>(Pages.size() - 1);
    EXPECT_GE(Mean, 0.8 * Interval);
    EXPECT_LE(Mean, 2.5 * Interval);
    EXPECT_EQ(Position() - Before, static_cast<int>(Pages.size()) + 1);
    Pump(200);
    EXPECT_EQ(Position() - Before, static_cast<int>(Pages.size()) + 1) << "after the release";
}

// Dragged off the arrow, the pointer stops its paging, and its release there presses nothing;
// back on it, the paging goes on.
TEST_F(TMouseHoldTest, NoPagingOnceThePointerLeavesTheArrow) {
    const DWORD Delay = KeyboardSettings().Delay;
    const int Before = Position();
    ButtonDown(5, 5);
    MouseMove(-30, 5);
    EXPECT_TRUE(PagesUntil(Delay + 300).empty()) << "off the arrow";
    MouseMove(5, 5);
    EXPECT_FALSE(PagesUntil(Delay + 600).empty()) << "back on it";
    MouseMove(-30, 5);
    Pump(100);
    const int Moved = Position();
    ButtonUp(-30, 5);
    Pump(200);
    EXPECT_EQ(Position(), Moved) << "released off the arrow";
    EXPECT_GT(Moved, Before);
}

} // namespace
