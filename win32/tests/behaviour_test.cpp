#include "win32/tests/window_fixture.h"

#include <string>
#include <vector>

namespace {

// The window only shows what the shared handlers give it: one calculation, paging to both ends
// and back, and the arrows' Home and End.
TEST_F(TWindowTest, CalculatesAndPagesToBothEnds) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    EXPECT_EQ(Text(TControl::Label1), L"1+2=3\r\n3+3=6\r\n");
    EXPECT_EQ(Text(TControl::Label3), L"1/6");

    // What is on show after each step: the arrow's click or key, then the counter.
    const struct {
        TControl Arrow;
        UINT Key; // 0: a click
        const wchar_t* Counter;
    } Steps[] = {
        {TControl::BitBtn1, 0, L"1/6"},       {TControl::BitBtn2, 0, L"2/6"},
        {TControl::BitBtn2, VK_END, L"6/6"},  {TControl::BitBtn2, 0, L"6/6"},
        {TControl::BitBtn1, 0, L"5/6"},       {TControl::BitBtn1, VK_HOME, L"1/6"},
        {TControl::BitBtn1, VK_HOME, L"1/6"}, {TControl::BitBtn1, VK_END, L"6/6"},
    };
    for (const auto& Step : Steps) {
        if (Step.Key == 0) {
            Click(Step.Arrow);
        } else {
            SetFocus(Control(Step.Arrow));
            Press(Step.Key);
        }
        EXPECT_EQ(Text(TControl::Label3), Step.Counter);
    }
    EXPECT_EQ(Text(TControl::Label1), L"2*3=6\r\n");
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TWindowTest, ARefusedEntryIsSaidThenSelectedAndTheLastCalculationStaysOnShow) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    Click(TControl::BitBtn2);
    const std::wstring Record = Text(TControl::Label1);
    SetWindowTextW(Control(TControl::Edit3), L"7 ");
    Click(TControl::Button1);

    const TShownBox Refusal{L"'7 ' n'est pas une valeur enti\u00e8re correcte.", L"Ardoisine",
                            MB_ICONSTOP | MB_OK};
    ASSERT_EQ(ShownBoxes.size(), 1U);
    EXPECT_EQ(ShownBoxes[0], Refusal);
    EXPECT_EQ(Text(TControl::Label1), Record);
    EXPECT_EQ(Text(TControl::Label3), L"2/6");
    EXPECT_TRUE(IsReadyToRetype(TControl::Edit3));
}

TEST_F(TWindowTest, CtrlCCopiesTheRecordWithWindowsLineEnds) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    const HWND Record = Control(TControl::Label1);
    SetFocus(Record);
    const WPARAM CtrlA = 1;
    const WPARAM CtrlC = 3;
    SendMessageW(Record, WM_CHAR, CtrlA, 0);
    SendMessageW(Record, WM_CHAR, CtrlC, 0);

    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE Copied = GetClipboardData(CF_UNICODETEXT);
    const std::wstring Text =
        Copied != nullptr ? static_cast<const wchar_t*>(GlobalLock(Copied)) : L"";
    if (Copied != nullptr) {
        GlobalUnlock(Copied);
    }
    CloseClipboard();
    EXPECT_EQ(Text, L"1+2=3\r\n3+3=6\r\n");
}

// A click gives the record the focus, so that Ctrl+C reaches it, but as a label it shows no
// caret, however it is reached.
TEST_F(TWindowTest, TheRecordTakesAClickWithoutShowingACaret) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    ClickAt(TControl::Label1, 20, 10);
    EXPECT_EQ(GetFocus(), Control(TControl::Label1));
    SetFocus(Control(TControl::Edit1));
    SetFocus(Control(TControl::Label1));
    SendMessageW(Control(TControl::Label1), EM_SETSEL, 2, 2);
    GUITHREADINFO Thread{};
    Thread.cbSize = sizeof(Thread);
    ASSERT_TRUE(GetGUIThreadInfo(0, &Thread));
    EXPECT_EQ(Thread.hwndCaret, nullptr);
}

// What the record's context menu offered: each entry's text and whether it could be chosen.
struct TMenuEntry {
    std::wstring Text;
    bool Enabled;

    bool operator==(const TMenuEntry&) const = default;
};

void PrintTo(const TMenuEntry& Entry, std::ostream* Out) {
    *Out << testing::PrintToString(Entry.Text) << (Entry.Enabled ? "" : " (greyed)");
}

std::vector<TMenuEntry> Offered;

// Called by a timer from within the menu's own loop: notes the open menu's entries, then
// closes it.
void CALLBACK ReadOpenMenu(HWND, UINT, UINT_PTR Timer, DWORD) {
    const HWND Popup = FindWindowW(L"#32768", nullptr);
    if (Popup == nullptr) {
        return;
    }
    KillTimer(nullptr, Timer);
    const auto Menu = reinterpret_cast<HMENU>(SendMessageW(Popup, MN_GETHMENU, 0, 0));
    for (int Item = 0; Item < GetMenuItemCount(Menu); ++Item) {
        wchar_t Text[64] = L"";
        GetMenuStringW(Menu, static_cast<UINT>(Item), Text, 64, MF_BYPOSITION);
        if (Text[0] != L'\0') {
            const UINT State = GetMenuState(Menu, static_cast<UINT>(Item), MF_BYPOSITION);
            Offered.push_back({Text, (State & (MF_GRAYED | MF_DISABLED)) == 0});
        }
    }
    EndMenu();
}

TEST_F(TWindowTest, TheRecordsContextMenuOffersWhatCanBeDone) {
    const auto Open = [this] {
        Offered.clear();
        SetTimer(nullptr, 0, 20, ReadOpenMenu);
        SendMessageW(Control(TControl::Label1), WM_CONTEXTMENU,
                     reinterpret_cast<WPARAM>(Control(TControl::Label1)), -1);
        Pump(0);
        return Offered;
    };
    const auto Entries = [](bool Copy, bool SelectAll) {
        return std::vector<TMenuEntry>{{L"&Copier\tCtrl+C", Copy},
                                       {L"Tout &s\u00e9lectionner\tCtrl+A", SelectAll}};
    };
    EXPECT_EQ(Open(), Entries(false, false)) << "with no record";
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    EXPECT_EQ(Open(), Entries(false, true)) << "with nothing selected";
    SendMessageW(Control(TControl::Label1), EM_SETSEL, 0, 3);
    EXPECT_EQ(Open(), Entries(true, true)) << "with a part selected";
}

} // namespace
