#include "win32/fonts.h"

#include "form/captionfit.h"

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

TFonts::TFonts(UINT Dpi) : Dpi(Dpi), Face(WindowFace(Dpi)) {
    for (const TControlLayout& Layout : ControlLayouts) {
        if (Layout.Kind == TControlKind::Bevel) {
            continue; // a frame, with no text
        }
        Fonts[static_cast<std::size_t>(Layout.Control)] =
            CreateFace(Face, Scaled(Layout.FontPixels, Dpi), Layout.Bold);
    }
}

TFonts::~TFonts() {
    for (HFONT Font : Fonts) {
        DeleteObject(Font);
    }
    for (const auto& [Pixels, Font] : SmallerCounterFonts) {
        DeleteObject(Font);
    }
}

HFONT TFonts::CounterFont(const std::wstring& Caption) {
    const TControlLayout& Layout = LayoutOf(TControl::Label3);
    const int Designed = Scaled(Layout.FontPixels, Dpi);
    const auto FontAt = [&](int Pixels) {
        if (Pixels == Designed) {
            return Of(TControl::Label3);
        }
        auto [Made, IsNew] = SmallerCounterFonts.try_emplace(Pixels, nullptr);
        if (IsNew) {
            Made->second = CreateFace(Face, Pixels, Layout.Bold);
        }
        return Made->second;
    };
    return FontAt(FittedPixels(Designed, Scaled(Layout.Place.Width, Dpi), [&](int Pixels) {
        return static_cast<int>(TextSize(FontAt(Pixels), Caption).cx);
    }));
}
