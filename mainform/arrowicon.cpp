/*
 * Paints a glyph pixel by pixel into an image with an alpha channel, then wraps it as an icon.
 */
#include "mainform/arrowicon.h"

#include <QImage>
#include <QPixmap>

QIcon ArrowIcon(const TGlyph& Glyph) {
    const int Size = static_cast<int>(Glyph.size());
    QImage Image(Size, Size, QImage::Format_ARGB32);
    for (int Y = 0; Y < Size; ++Y) {
        for (int X = 0; X < Size; ++X) {
            // The row comes first, so Y precedes X; each row needs at least Size characters.
            const char Pixel = Glyph[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)];
            Image.setPixel(X, Y,
                           Pixel == '#'   ? qRgb(0, 0, 0)
                           : Pixel == 'r' ? qRgb(255, 0, 0)
                                          : qRgba(0, 0, 0, 0));
        }
    }
    return QIcon(QPixmap::fromImage(Image));
}
