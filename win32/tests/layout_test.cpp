#include "form/arrowglyphs.h"
#include "win32/fonts.h"
#include "win32/tests/window_fixture.h"

#include <string>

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

TDrawnFont FontOf(HWND Control) {
    return DrawnFont(reinterpret_cast<HFONT>(SendMessageW(Control, WM_GETFONT, 0, 0)));
}

// What a window draws in its client area, as PrintWindow has it drawn into a bitmap.
class TDrawn {
public:
    explicit TDrawn(HWND Window) {
        RECT Client;
        GetClientRect(Window, &Client);
        HDC Screen = GetDC(nullptr);
        Canvas = CreateCompatibleDC(Screen);
        Bitmap = CreateCompatibleBitmap(Screen, Client.right, Client.bottom);
        ReleaseDC(nullptr, Screen);
        Previous = SelectObject(Canvas, Bitmap);
        PrintWindow(Window, Canvas, PW_CLIENTONLY);
    }
    ~TDrawn() {
        SelectObject(Canvas, Previous);
        DeleteObject(Bitmap);
        DeleteDC(Canvas);
    }
    TDrawn(const TDrawn&) = delete;
    TDrawn& operator=(const TDrawn&) = delete;

    COLORREF Pixel(int X, int Y) const { return GetPixel(Canvas, X, Y); }

private:
    HDC Canvas;
    HBITMAP Bitmap;
    HGDIOBJ Previous;
};

TEST_F(TWindowTest, TheWindowOpensWhereDesignedWithTheWholeClientArea) {
    ASSERT_EQ(GetDpiForWindow(Form.Handle()), 96U) << "the table is for 96 dpi";
    RECT Outer;
    GetWindowRect(Form.Handle(), &Outer);
    EXPECT_EQ(Outer.left, WindowLayout.Outer.Left);
    EXPECT_EQ(Outer.top, WindowLayout.Outer.Top);
    RECT Client;
    GetClientRect(Form.Handle(), &Client);
    EXPECT_EQ(Client.right, WindowLayout.ClientWidth);
    EXPECT_EQ(Client.bottom, WindowLayout.ClientHeight);
    // The system's frame for a window of this style, as it would draw it round any client area.
    RECT Frame{0, 0, 0, 0};
    AdjustWindowRectEx(&Frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const bool StandardFrame =
        Frame.right - Frame.left == WindowLayout.Outer.Width - WindowLayout.ClientWidth &&
        Frame.bottom - Frame.top == WindowLayout.Outer.Height - WindowLayout.ClientHeight;
    if (StandardFrame) {
        EXPECT_EQ(Outer.right - Outer.left, WindowLayout.Outer.Width);
        EXPECT_EQ(Outer.bottom - Outer.top, WindowLayout.Outer.Height);
    }
    std::wstring Title(64, L'\0');
    Title.resize(static_cast<std::size_t>(GetWindowTextW(Form.Handle(), Title.data(), 64)));
    EXPECT_EQ(Title, L"Ardoisine");
}

// Each control's font is drawn in one face, at its designed size and weight.
TEST_F(TWindowTest, ControlsSitAsTheTableSaysWithTheirFonts) {
    const std::wstring Face = FontOf(Control(TControl::Edit1)).Face;
    for (const TControlLayout& Layout : ControlLayouts) {
        const HWND Window = Control(Layout.Control);
        if (Layout.Kind == TControlKind::Bevel) {
            continue; // drawn by the window: see below
        }
        const TRect Place = PlaceOf(Window);
        if (Layout.Control == TControl::Label2) {
            // It sizes itself to its caption.
            const auto Font = reinterpret_cast<HFONT>(SendMessageW(Window, WM_GETFONT, 0, 0));
            const SIZE Caption = TextSize(Font, L"R\u00e9sultat");
            EXPECT_EQ(Place, (TRect{Layout.Place.Left, Layout.Place.Top, Caption.cx, Caption.cy}));
        } else {
            EXPECT_EQ(Place, Layout.Place) << Layout.Name;
        }
        const TDrawnFont Font = FontOf(Window);
        EXPECT_EQ(Font.Face, Face) << Layout.Name;
        EXPECT_EQ(Font.Bold, Layout.Bold) << Layout.Name;
        if (Layout.Control == TControl::Label3) {
            // Made smaller only where the widest counter needs it.
            EXPECT_LE(Font.Pixels, Layout.FontPixels);
        } else {
            EXPECT_EQ(Font.Pixels, Layout.FontPixels) << Layout.Name;
        }
    }
}

TEST_F(TWindowTest, TheWidestCounterFitsItsLabelWhole) {
    const HWND Counter = Control(TControl::Label3);
    const auto Font = reinterpret_cast<HFONT>(SendMessageW(Counter, WM_GETFONT, 0, 0));
    RECT Client;
    GetClientRect(Counter, &Client);
    EXPECT_EQ(WidestCounter(), L"175873/175873");
    EXPECT_LE(TextSize(Font, WidestCounter()).cx, Client.right);
}

TEST_F(TWindowTest, LabelsAndBevelAreDrawnInTheirColours) {
    TypeAll({L"1", L"2", L"3", L"0", L"0", L"0", L"6"});
    Click(TControl::Button1);
    // Each label's background halfway down its right-hand side, clear of its text.
    for (const TControl Label : {TControl::Label1, TControl::Label3}) {
        const TDrawn Drawn(Control(Label));
        const TRect& Place = LayoutOf(Label).Place;
        const TColour& Background = *LayoutOf(Label).Background;
        EXPECT_EQ(Drawn.Pixel(Place.Width - 4, Place.Height / 2),
                  RGB(Background.Red, Background.Green, Background.Blue))
            << LayoutOf(Label).Name;
    }
    // The window's own face, and the bevel's shadowed and lit sides.
    const TDrawn Drawn(Form.Handle());
    const TRect& Bevel = LayoutOf(TControl::Bevel1).Place;
    const struct {
        int X;
        int Y;
        COLORREF Colour;
    } Pixels[] = {
        {4, 4, GetSysColor(COLOR_BTNFACE)},
        {Bevel.Left, 50, GetSysColor(COLOR_BTNSHADOW)},
        {150, Bevel.Top, GetSysColor(COLOR_BTNSHADOW)},
        {Bevel.Left + Bevel.Width - 1, 50, GetSysColor(COLOR_BTNHIGHLIGHT)},
        {150, Bevel.Top + Bevel.Height - 1, GetSysColor(COLOR_BTNHIGHLIGHT)},
    };
    for (const auto& Pixel : Pixels) {
        EXPECT_EQ(Drawn.Pixel(Pixel.X, Pixel.Y), Pixel.Colour) << Pixel.X << "," << Pixel.Y;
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
