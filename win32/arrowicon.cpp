#include "win32/arrowicon.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int GlyphSize = 16;

// Blue, green, red, alpha: the layout of a 32-bit device-independent pixel.
std::uint32_t PixelOf(char Pixel) {
    switch (Pixel) {
    case '#':
        return 0xFF000000;
    case 'r':
        return 0xFFFF0000;
    default:
        return 0;
    }
}

} // namespace

TArrowIcon::TArrowIcon(const TGlyph& Glyph, int Size) {
    BITMAPINFO Format{};
    Format.bmiHeader.biSize = sizeof(Format.bmiHeader);
    Format.bmiHeader.biWidth = Size;
    Format.bmiHeader.biHeight = -Size; // top row first, as the glyph's rows
    Format.bmiHeader.biPlanes = 1;
    Format.bmiHeader.biBitCount = 32;
    Format.bmiHeader.biCompression = BI_RGB;
    void* Bits = nullptr;
    HBITMAP Colour = CreateDIBSection(nullptr, &Format, DIB_RGB_COLORS, &Bits, nullptr, 0);

    // The mask has a bit a pixel, set where the button shows through, its rows a multiple of
    // sixteen bits long.
    const int MaskRowBytes = (Size + 15) / 16 * 2;
    std::vector<BYTE> Mask(static_cast<std::size_t>(MaskRowBytes * Size), 0);
    auto* Pixels = static_cast<std::uint32_t*>(Bits);
    for (int Y = 0; Y < Size; ++Y) {
        for (int X = 0; X < Size; ++X) {
            const char Pixel = Glyph[Y * GlyphSize / Size][X * GlyphSize / Size];
            Pixels[Y * Size + X] = PixelOf(Pixel);
            if (Pixel == '.') {
                Mask[Y * MaskRowBytes + X / 8] |= static_cast<BYTE>(0x80 >> (X % 8));
            }
        }
    }
    HBITMAP MaskBitmap = CreateBitmap(Size, Size, 1, 1, Mask.data());

    ICONINFO Parts{TRUE, 0, 0, MaskBitmap, Colour};
    Icon = CreateIconIndirect(&Parts);
    DeleteObject(MaskBitmap);
    DeleteObject(Colour);
}

TArrowIcon::~TArrowIcon() {
    DestroyIcon(Icon);
}
