#include "win32/fonts.h"

#include "form/form.h"
#include "win32/text.h"

#include <cwchar>

namespace {

HFONT CreateFace(const std::wstring& Face, int Pixels, bool Bold) {
    return CreateFontW(-Pixels, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, Face.c_str());
}

// The system draws Face itself, not another in its place, at every size and weight the window
// asks for. A face drawn from pictures made for one resolution has only some sizes, and the
// system would draw the others a size smaller.
bool DrawsEverySize(const std::wstring& Face, UINT Dpi) {
    for (const TControlLayout& Layout : ControlLayouts) {
        HFONT Font = CreateFace(Face, Scaled(Layout.FontPixels, Dpi), Layout.Bold);
        const TDrawnFont Drawn = DrawnFont(Font);
        DeleteObject(Font);
        if (Drawn != TDrawnFont{Face, Scaled(Layout.FontPixels, Dpi), Layout.Bold}) {
            return false;
        }
    }
    return true;
}

// The counter's font: its designed size, or the largest smaller one in which Widest fits Width.
HFONT CreateFitted(const std::wstring& Face, int Pixels, bool Bold, int Width,
                   const std::wstring& Widest) {
    HFONT Font = CreateFace(Face, Pixels, Bold);
    while (Pixels > 1 && TextSize(Font, Widest).cx > Width) {
        DeleteObject(Font);
        Font = CreateFace(Face, --Pixels, Bold);
    }
    return Font;
}

} // namespace

int Scaled(int Pixels, UINT Dpi) {
    return MulDiv(Pixels, static_cast<int>(Dpi), USER_DEFAULT_SCREEN_DPI);
}

std::wstring WindowFace(UINT Dpi) {
    // The designed face, then its outline twin of the same design, then the face of Windows'
    // own dialogs of that time, and last the face the system's own messages are drawn in.
    for (const wchar_t* Face : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}) {
        if (DrawsEverySize(Face, Dpi)) {
            return Face;
        }
    }
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof(Metrics);
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0, Dpi);
    HFONT Font = CreateFontIndirectW(&Metrics.lfMessageFont);
    std::wstring Face = DrawnFont(Font).Face;
    DeleteObject(Font);
    return Face;
}

std::wstring WidestCounter() {
    return ToUtf16(CounterText(MostRecords - 1, MostRecords));
}

TDrawnFont DrawnFont(HFONT Font) {
    HDC Screen = GetDC(nullptr);
    const HGDIOBJ Previous = SelectObject(Screen, Font);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Screen, &Metrics);
    std::wstring Face(LF_FACESIZE, L'\0');
    GetTextFaceW(Screen, LF_FACESIZE, Face.data());
    Face.resize(std::wcslen(Face.c_str()));
    SelectObject(Screen, Previous);
    ReleaseDC(nullptr, Screen);
    return {Face, Metrics.tmHeight - Metrics.tmInternalLeading, Metrics.tmWeight >= FW_BOLD};
}

SIZE TextSize(HFONT Font, const std::wstring& Text) {
    HDC Screen = GetDC(nullptr);
    const HGDIOBJ Previous = SelectObject(Screen, Font);
    SIZE Size{};
    GetTextExtentPoint32W(Screen, Text.c_str(), static_cast<int>(Text.size()), &Size);
    SelectObject(Screen, Previous);
    ReleaseDC(nullptr, Screen);
    return Size;
}

TFonts::TFonts(UINT Dpi) {
    const std::wstring Face = WindowFace(Dpi);
    for (const TControlLayout& Layout : ControlLayouts) {
        if (Layout.Kind == TControlKind::Bevel) {
            continue; // a frame, with no text
        }
        const int Pixels = Scaled(Layout.FontPixels, Dpi);
        Fonts[static_cast<std::size_t>(Layout.Control)] =
            Layout.Control == TControl::Label3
                ? CreateFitted(Face, Pixels, Layout.Bold, Scaled(Layout.Place.Width, Dpi),
                               WidestCounter())
                : CreateFace(Face, Pixels, Layout.Bold);
    }
}

TFonts::~TFonts() {
    for (HFONT Font : Fonts) {
        DeleteObject(Font);
    }
}
