#include "win32/tests/window_fixture.h"

#include <string>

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

} // namespace
