#include "form/arrowglyphs.h"
#include "win32/fonts.h"
#include "win32/tests/window_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

void PrintTo(const TRect& Rect, std::ostream* Out) {
    *Out << Rect.Left << "," << Rect.Top << " " << Rect.Width << "x" << Rect.Height;
}

namespace {

// Where the control sits in its parent's client area.
TRect PlaceOf(HWND Control) {
    RECT Place;
    GetWindowRect(Control, &Place);
    MapWindowPoints(nullptr, GetParent(Control), reinterpret_cast<POINT*>(&Place), 2);
    return {Place.left, Place.top, Place.right - Place.left, Place.bottom - Place.top};
}

// Designed pixels at the window's resolution: 1.5 times as many at 144 dpi as at 96, halves
// rounded up.
int AtDpi(int Pixels) {
    return (Pixels * static_cast<int>(ExpectedDpi()) * 2 + USER_DEFAULT_SCREEN_DPI) /
           (2 * USER_DEFAULT_SCREEN_DPI);
}

TRect ScaledPlace(const TRect& Place) {
    return {AtDpi(Place.Left), AtDpi(Place.Top), AtDpi(Place.Width), AtDpi(Place.Height)};
}

LOGFONTW LogicalFontOf(HWND Control) {
    LOGFONTW Logical{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)), sizeof(Logical),
               &Logical);
    return Logical;
}

TDrawnFont FontOf(HWND Control) {
    return DrawnFont(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)));
}

// The layout as the table sets it, at the resolution the window opened at: the tests of this
// fixture also run at 144 dpi (see this folder's CMakeLists.txt).
class TLayoutTest : public TWindowTest {
protected:
    HFONT FontHandleOf(TControl Control) const {
        return reinterpret_cast<HFONT>(SendMessageW(this->Control(Control), WM_GETFONT, 0, 0));
    }
};

TEST_F(TLayoutTest, TheWindowOpensWhereDesignedWithTheWholeClientArea) {
    ASSERT_EQ(GetDpiForWindow(Form.Handle()), ExpectedDpi());
    RECT Outer;
    GetWindowRect(Form.Handle(), &Outer);
    EXPECT_EQ(Outer.left, WindowLayout.Outer.Left);
    EXPECT_EQ(Outer.top, WindowLayout.Outer.Top);
    RECT Client;
    GetClientRect(Form.Handle(), &Client);
    EXPECT_EQ(Client.right, AtDpi(WindowLayout.ClientWidth));
    EXPECT_EQ(Client.bottom, AtDpi(WindowLayout.ClientHeight));
    // The system's frame for a window of this style, as it would draw it round any client area.
    RECT Frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&Frame, WS_OVERLAPPEDWINDOW, FALSE, 0, USER_DEFAULT_SCREEN_DPI);
    const bool StandardFrame =
        Frame.right - Frame.left == WindowLayout.Outer.Width - WindowLayout.ClientWidth &&
        Frame.bottom - Frame.top == WindowLayout.Outer.Height - WindowLayout.ClientHeight;
    if (StandardFrame && ExpectedDpi() == USER_DEFAULT_SCREEN_DPI) {
        EXPECT_EQ(Outer.right - Outer.left, WindowLayout.Outer.Width);
        EXPECT_EQ(Outer.bottom - Outer.top, WindowLayout.Outer.Height);
    }
    std::wstring Title(64, L'\0');
    Title.resize(static_cast<std::size_t>(GetWindowTextW(Form.Handle(), Title.data(), 64)));
    EXPECT_EQ(Title, L"Ardoisine");
}

// Each control's font is drawn in one face, at its designed size and weight.
TEST_F(TLayoutTest, ControlsSitAsTheTableSaysWithTheirFonts) {
    const std::wstring Face = FontOf(Control(TControl::Edit1)).Face;
    for (const TControlLayout& Layout : ControlLayouts) {
        const HWND Window = Control(Layout.Control);
        if (Layout.Kind == TControlKind::Bevel) {
            continue; // drawn by the window: see below
        }
        const TRect Place = PlaceOf(Window);
        if (Layout.Control == TControl::Label2) {
            // It sizes itself to its caption.
            const SIZE Caption = TextSize(FontHandleOf(Layout.Control), L"R\u00e9sultat");
            const TRect Designed = ScaledPlace(Layout.Place);
            EXPECT_EQ(Place, (TRect{Designed.Left, Designed.Top, Caption.cx, Caption.cy}));
        } else {
            EXPECT_EQ(Place, ScaledPlace(Layout.Place)) << Layout.Name;
        }
        const TDrawnFont Font = FontOf(Window);
        EXPECT_EQ(Font.Face, Face) << Layout.Name;
        EXPECT_EQ(Font.Bold, Layout.Bold) << Layout.Name;
        // Asked for at the scaled size; drawn at it, but that a face may round a size it was not
        // made for, away from 96 dpi, by a pixel.
        const int Pixels = AtDpi(Layout.FontPixels);
        EXPECT_EQ(LogicalFontOf(Window).lfHeight, -Pixels) << Layout.Name;
        EXPECT_NEAR(Font.Pixels, Pixels, ExpectedDpi() == USER_DEFAULT_SCREEN_DPI ? 0 : 1)
            << Layout.Name;
    }
}

// The counter keeps its designed size whenever its text fits the label, and is drawn at the
// largest size that fits only when it does not.
TEST_F(TLayoutTest, TheCounterShrinksOnlyWhenItsTextMustToFit) {
    const int Designed = AtDpi(LayoutOf(TControl::Label3).FontPixels);
    RECT Client;
    GetClientRect(Control(TControl::Label3), &Client);
    const auto WidthAt = [&](int Pixels, const std::wstring& Text) {
        LOGFONTW Logical = LogicalFontOf(Control(TControl::Label3));
        Logical.lfHeight = -Pixels;
        HFONT Font = CreateFontIndirectW(&Logical);
        const LONG Width = TextSize(Font, Text).cx;
        DeleteObject(Font);
        return Width;
    };
    for (const char* Counter : {"1/11", "1/0", "99999/99999", "175873/175873", "1/6"}) {
        Form.SetCaption(TControl::Label3, Counter);
        const std::wstring Text(Counter, Counter + std::string_view(Counter).size());
        const int Pixels = -LogicalFontOf(Control(TControl::Label3)).lfHeight;
        EXPECT_LE(TextSize(FontHandleOf(TControl::Label3), Text).cx, Client.right) << Counter;
        EXPECT_LE(Pixels, Designed) << Counter;
        if (Pixels < Designed) {
            EXPECT_GT(WidthAt(Pixels + 1, Text), Client.right) << Counter << " at " << Pixels;
        }
    }
    Form.SetCaption(TControl::Label3, "1/11");
    EXPECT_EQ(-LogicalFontOf(Control(TControl::Label3)).lfHeight, Designed);
}

// The first column and row where Drawn shows anything but Background.
POINT InkCorner(const TDrawn& Drawn, COLORREF Background) {
    POINT Corner{Drawn.Width(), Drawn.Height()};
    for (int Y = 0; Y < Drawn.Height(); ++Y) {
        for (int X = 0; X < Drawn.Width(); ++X) {
            if (Drawn.Pixel(X, Y) != Background) {
                Corner.x = std::min<LONG>(Corner.x, X);
                Corner.y = std::min<LONG>(Corner.y, Y);
            }
        }
    }
    return Corner;
}

COLORREF RefOf(const TColour& Colour) {
    return RGB(Colour.Red, Colour.Green, Colour.Blue);
}

// As a label's caption, the record starts at the label's top left corner: its ink sits where
// the same lines drawn from that corner put theirs.
TEST_F(TLayoutTest, TheRecordIsDrawnFromTheLabelsCorner) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    const TControlLayout& Label1 = LayoutOf(TControl::Label1);
    const COLORREF Teal = RefOf(*Label1.Background);
    const TDrawn Drawn(Control(TControl::Label1));

    TDrawn Expected(Drawn.Width(), Drawn.Height());
    const RECT All{0, 0, Drawn.Width(), Drawn.Height()};
    HBRUSH Background = CreateSolidBrush(Teal);
    FillRect(Expected.Canvas(), &All, Background);
    DeleteObject(Background);
    const HGDIOBJ Previous = SelectObject(Expected.Canvas(), FontHandleOf(TControl::Label1));
    SetTextColor(Expected.Canvas(), RefOf(*Label1.TextColour));
    SetBkMode(Expected.Canvas(), TRANSPARENT);
    TextOutW(Expected.Canvas(), 0, 0, L"1+2=3", 5);
    SelectObject(Expected.Canvas(), Previous);

    // The box and a plain TextOutW may smooth a character's edge a pixel apart.
    const POINT Ink = InkCorner(Drawn, Teal);
    const POINT Wanted = InkCorner(Expected, Teal);
    EXPECT_NEAR(Ink.x, Wanted.x, 1);
    EXPECT_NEAR(Ink.y, Wanted.y, 1);
}

// Whether each of Colour's channels lies between those of From and To, as in any blend of
// the two that smooths a character's edges.
bool IsBlendOf(COLORREF Colour, COLORREF From, COLORREF To) {
    const auto Between = [](int Value, int End1, int End2) {
        return std::min(End1, End2) <= Value && Value <= std::max(End1, End2);
    };
    return Between(GetRValue(Colour), GetRValue(From), GetRValue(To)) &&
           Between(GetGValue(Colour), GetGValue(From), GetGValue(To)) &&
           Between(GetBValue(Colour), GetBValue(From), GetBValue(To));
}

// Each label's text stands on the label's own background, under its characters as round them:
// no pixel of another colour, and within the line the text takes, more background than ink.
TEST_F(TLayoutTest, LabelsAndBevelAreDrawnInTheirColours) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    const struct {
        TControl Label;
        const wchar_t* FirstLine;
        COLORREF Background;
    } Labels[] = {
        {TControl::Label1, L"1+2=3", RefOf(*LayoutOf(TControl::Label1).Background)},
        {TControl::Label2, L"R\u00e9sultat", GetSysColor(COLOR_BTNFACE)},
        {TControl::Label3, L"1/6", RefOf(*LayoutOf(TControl::Label3).Background)},
    };
    for (const auto& Label : Labels) {
        const TDrawn Drawn(Control(Label.Label));
        const COLORREF Text = RefOf(*LayoutOf(Label.Label).TextColour);
        const SIZE Line = TextSize(FontHandleOf(Label.Label), Label.FirstLine);
        int Strays = 0;
        int Background = 0;
        for (int Y = 0; Y < Drawn.Height(); ++Y) {
            for (int X = 0; X < Drawn.Width(); ++X) {
                const COLORREF Pixel = Drawn.Pixel(X, Y);
                Strays += IsBlendOf(Pixel, Text, Label.Background) ? 0 : 1;
                Background += X < Line.cx && Y < Line.cy && Pixel == Label.Background ? 1 : 0;
            }
        }
        const std::string_view Name = LayoutOf(Label.Label).Name;
        EXPECT_EQ(Strays, 0) << Name;
        EXPECT_GT(Background, Line.cx * Line.cy / 2) << Name;
    }
    // The window's own face, and the bevel's shadowed and lit sides.
    const TDrawn Drawn(Form.Handle());
    const TRect Bevel = ScaledPlace(LayoutOf(TControl::Bevel1).Place);
    const struct {
        int X;
        int Y;
        COLORREF Colour;
    } Pixels[] = {
        {4, 4, GetSysColor(COLOR_BTNFACE)},
        {Bevel.Left, Bevel.Top + 34, GetSysColor(COLOR_BTNSHADOW)},
        {Bevel.Left + 142, Bevel.Top, GetSysColor(COLOR_BTNSHADOW)},
        {Bevel.Left + Bevel.Width - 1, Bevel.Top + 34, GetSysColor(COLOR_BTNHIGHLIGHT)},
        {Bevel.Left + 142, Bevel.Top + Bevel.Height - 1, GetSysColor(COLOR_BTNHIGHLIGHT)},
    };
    for (const auto& Pixel : Pixels) {
        EXPECT_EQ(Drawn.Pixel(Pixel.X, Pixel.Y), Pixel.Colour) << Pixel.X << "," << Pixel.Y;
    }
}

// After the window is resized, each control shows on the screen just what it draws alone: none
// has drawn into another's place. Only a label may lie beneath another control, as the counter's
// ends lie beneath the arrows' inner edges.
TEST_F(TLayoutTest, NoControlIsDrawnOverAnotherAfterAResize) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    SetFocus(Control(TControl::Label1)); // where no caret blinks
    RECT Outer;
    GetWindowRect(Form.Handle(), &Outer);
    for (const int Grow : {40, 0}) {
        SetWindowPos(Form.Handle(), nullptr, 0, 0, Outer.right - Outer.left + Grow,
                     Outer.bottom - Outer.top + Grow, SWP_NOMOVE | SWP_NOZORDER);
        Pump(100);
    }
    const TDrawn Screen(Form.Handle(), TDrawn::TSource::OnScreen);
    std::vector<RECT> Above;
    for (HWND Child = GetWindow(Form.Handle(), GW_CHILD); Child != nullptr;
         Child = GetWindow(Child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(Child)) {
            continue;
        }
        const auto Layout = std::find_if(
            ControlLayouts.begin(), ControlLayouts.end(),
            [&](const TControlLayout& Layout) { return Control(Layout.Control) == Child; });
        ASSERT_NE(Layout, ControlLayouts.end());
        const bool MayBeCovered = Layout->Kind == TControlKind::Label;
        const TDrawn Alone(Child);
        POINT Origin{0, 0};
        MapWindowPoints(Child, Form.Handle(), &Origin, 1);
        int Overdrawn = 0;
        for (int Y = 0; Y < Alone.Height(); ++Y) {
            for (int X = 0; X < Alone.Width(); ++X) {
                const POINT At{Origin.x + X, Origin.y + Y};
                const bool Covered =
                    MayBeCovered && std::any_of(Above.begin(), Above.end(), [&](const RECT& Rect) {
                        return PtInRect(&Rect, At) != FALSE;
                    });
                Overdrawn += !Covered && Screen.Pixel(At.x, At.y) != Alone.Pixel(X, Y) ? 1 : 0;
            }
        }
        EXPECT_EQ(Overdrawn, 0) << Layout->Name;
        RECT Place;
        GetWindowRect(Child, &Place);
        MapWindowPoints(nullptr, Form.Handle(), reinterpret_cast<POINT*>(&Place), 2);
        Above.push_back(Place);
    }
}

TEST_F(TWindowTest, ArrowsShowTheirGlyphsWithTheButtonThrough) {
    const COLORREF Olive = RGB(128, 128, 0);
    for (const auto& [Arrow, Glyph] : {std::pair{TControl::BitBtn1, &LeftArrowGlyph},
                                       std::pair{TControl::BitBtn2, &RightArrowGlyph}}) {
        const auto Icon =
            reinterpret_cast<HICON>(SendMessageW(Control(Arrow), BM_GETIMAGE, IMAGE_ICON, 0));
        ASSERT_NE(Icon, nullptr);
        HDC Screen = GetDC(nullptr);
        HDC Canvas = CreateCompatibleDC(Screen);
        HBITMAP Bitmap = CreateCompatibleBitmap(Screen, 16, 16);
        ReleaseDC(nullptr, Screen);
        const HGDIOBJ Previous = SelectObject(Canvas, Bitmap);
        const RECT All{0, 0, 16, 16};
        HBRUSH Background = CreateSolidBrush(Olive);
        FillRect(Canvas, &All, Background);
        DeleteObject(Background);
        DrawIconEx(Canvas, 0, 0, Icon, 16, 16, 0, nullptr, DI_NORMAL);
        for (int Y = 0; Y < 16; ++Y) {
            for (int X = 0; X < 16; ++X) {
                const char Wanted =
                    (*Glyph)[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)];
                const COLORREF Colour = Wanted == '#'   ? RGB(0, 0, 0)
                                        : Wanted == 'r' ? RGB(255, 0, 0)
                                                        : Olive;
                EXPECT_EQ(GetPixel(Canvas, X, Y), Colour) << X << "," << Y;
            }
        }
        SelectObject(Canvas, Previous);
        DeleteObject(Bitmap);
        DeleteDC(Canvas);
    }
}

} // namespace
