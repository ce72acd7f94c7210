#include "win32/fonts.h"

#include "form/form.h"
#include "win32/text.h"

namespace {

// The most records one search finds, among all the entries the window accepts.
constexpr Integer MostRecords = 175873;

struct TFaceQuery {
    bool NeedsOutline;
    bool Found;
};

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD FontType, LPARAM Query) {
    auto& Face = *reinterpret_cast<TFaceQuery*>(Query);
    if (!Face.NeedsOutline || (FontType & RASTER_FONTTYPE) == 0) {
        Face.Found = true;
        return 0;
    }
    return 1;
}

bool HasFace(HDC Screen, const wchar_t* Name, bool NeedsOutline) {
    LOGFONTW Wanted{};
    Wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(Wanted.lfFaceName, Name, LF_FACESIZE);
    TFaceQuery Query{NeedsOutline, false};
    EnumFontFamiliesExW(Screen, &Wanted, NoteFace, reinterpret_cast<LPARAM>(&Query), 0);
    return Query.Found;
}

HFONT CreateFace(const std::wstring& Face, int Pixels, bool Bold) {
    return CreateFontW(-Pixels, 0, 0, 0, Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, Face.c_str());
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
    HDC Screen = GetDC(nullptr);
    // Windows draws the designed face from pictures made for 96 dpi, at the very sizes the
    // window asks for; at any other resolution it would stretch them, so its outline twin, of
    // the same design, takes over there.
    const bool NeedsOutline = Dpi != USER_DEFAULT_SCREEN_DPI;
    std::wstring Face;
    for (const wchar_t* Name : {L"MS Sans Serif", L"Microsoft Sans Serif", L"Tahoma"}) {
        if (HasFace(Screen, Name, NeedsOutline)) {
            Face = Name;
            break;
        }
    }
    ReleaseDC(nullptr, Screen);
    if (Face.empty()) {
        NONCLIENTMETRICSW Metrics{};
        Metrics.cbSize = sizeof(Metrics);
        SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0, Dpi);
        Face = Metrics.lfMessageFont.lfFaceName;
    }
    return Face;
}

std::wstring WidestCounter() {
    return ToUtf16(CounterText(MostRecords - 1, MostRecords));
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
