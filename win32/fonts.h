#pragma once

#include "form/layout.h"

#include <array>
#include <map>
#include <string>
#include <windows.h>

// Pixels as designed at 96 dpi, at Dpi.
int Scaled(int Pixels, UINT Dpi);

// The face the window was designed with where this system draws it well at Dpi, else the nearest
// face it has.
std::wstring WindowFace(UINT Dpi);

// Every control's font at one resolution, as designed; and the counter's for each of its texts.
class TFonts {
public:
    explicit TFonts(UINT Dpi);
    ~TFonts();
    TFonts(const TFonts&) = delete;
    TFonts& operator=(const TFonts&) = delete;

    HFONT Of(TControl Control) const { return Fonts[static_cast<std::size_t>(Control)]; }
    // The counter's designed font, or the largest smaller one in which Caption fits the label
    // whole, since a digit cut off would show a wrong number.
    HFONT CounterFont(const std::wstring& Caption);

private:
    UINT Dpi;
    std::wstring Face;
    std::array<HFONT, ControlLayouts.size()> Fonts{};
    // The counter's smaller sizes, each made the first time a caption needs it.
    std::map<int, HFONT> SmallerCounterFonts;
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
