#pragma once

#include "form/layout.h"

#include <array>
#include <string>
#include <windows.h>

// Pixels as designed at 96 dpi, at Dpi.
int Scaled(int Pixels, UINT Dpi);

// The face the window was designed with where this system draws it well at Dpi, else the nearest
// face it has.
std::wstring WindowFace(UINT Dpi);

// The longest counter a search can make: as many records as it ever finds, the last on show.
std::wstring WidestCounter();

// Every control's font at one resolution, as designed, but for the counter's: that one is made
// smaller, only as far as it must, for the widest counter to fit its label whole, since a digit
// cut off would show a wrong number.
class TFonts {
public:
    explicit TFonts(UINT Dpi);
    ~TFonts();
    TFonts(const TFonts&) = delete;
    TFonts& operator=(const TFonts&) = delete;

    HFONT Of(TControl Control) const { return Fonts[static_cast<std::size_t>(Control)]; }

private:
    std::array<HFONT, ControlLayouts.size()> Fonts{};
};

// How the system draws a font: in the face asked for or another in its place, its characters so
// many pixels high (the font's height less the room above its capitals), bold or not.
struct TDrawnFont {
    std::wstring Face;
    int Pixels;
    bool Bold;

    bool operator==(const TDrawnFont&) const = default;
};

TDrawnFont DrawnFont(HFONT Font);

// The width and height of Text drawn in Font.
SIZE TextSize(HFONT Font, const std::wstring& Text);
