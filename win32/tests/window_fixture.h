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

// The resolution the tests' windows are meant to open at: 96 dpi, or the one that
// ARDOISINE_TEST_DPI names, in a run where the system was set to it.
UINT ExpectedDpi();

// A picture of what a window draws in its client area, or a blank one to draw into.
class TDrawn {
public:
    // Printed: as PrintWindow has the window draw itself alone. OnScreen: as it stands in its
    // parent, with whatever its siblings drew over it.
    enum class TSource { Printed, OnScreen };

    explicit TDrawn(HWND Window, TSource Source = TSource::Printed);
    TDrawn(int Width, int Height);
    ~TDrawn();
    TDrawn(const TDrawn&) = delete;
    TDrawn& operator=(const TDrawn&) = delete;

    HDC Canvas() const { return Memory; }
    int Width() const { return Size.cx; }
    int Height() const { return Size.cy; }
    COLORREF Pixel(int X, int Y) const { return GetPixel(Memory, X, Y); }

private:
    SIZE Size;
    HDC Memory;
    HBITMAP Bitmap;
    HGDIOBJ Previous;
};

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
    // The left button pressed and let go at X, Y in the control, as the mouse would.
    void ClickAt(TControl Control, int X, int Y);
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
