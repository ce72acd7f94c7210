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

TEST_F(THeldArrowTest, TheMouseHeldDownPagesOnUntilItsRelease) {
    const HWND Arrow = Control(TControl::BitBtn2);
    const int Before = Position();
    int Delay = 0;
    SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &Delay, 0);
    SendMessageW(Arrow, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    Pump(static_cast<DWORD>(Delay + 1) * 250 + 500);
    SendMessageW(Arrow, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    const int Held = Position() - Before;
    // At least two repeats, then the release's own press; nothing more once released.
    EXPECT_GE(Held, 3);
    Pump(300);
    EXPECT_EQ(Position() - Before, Held);
}

} // namespace
