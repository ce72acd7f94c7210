#pragma once

#include "win32/form1.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

// What the error box would have shown.
struct TShownBox {
    std::wstring Text;
    std::wstring Title;
    UINT Style;

    bool operator==(const TShownBox&) const = default;
};

void PrintTo(const TShownBox& Box, std::ostream* Out);

// The window as the program opens it, shown and active, in a process that has calculated
// nothing yet. Its error box only notes what it would show, so no test waits for a person.
class TWindowTest : public testing::Test {
protected:
    TWindowTest();
    ~TWindowTest() override;

    HWND Control(TControl Control) const { return Form.Control(Control); }
    std::wstring Text(TControl Control) const;
    // The entry has the focus and its whole text is selected, so that typing replaces it.
    testing::AssertionResult IsReadyToRetype(TControl Entry) const;
    void TypeAll(const std::array<const wchar_t*, 7>& Texts);
    void Click(TControl Button);
    // Key goes to the control with the focus as the program's message loop would take it.
    void KeyDown(UINT Key, bool Repeat = false);
    void KeyUp(UINT Key);
    void Press(UINT Key);
    // Runs the message loop for that long.
    void Pump(DWORD Milliseconds);

    std::vector<TShownBox> ShownBoxes;
    TForm1 Form;

private:
    void Deliver(UINT Message, UINT Key, LPARAM KeyData);
};
