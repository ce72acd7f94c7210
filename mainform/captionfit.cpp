#include "mainform/captionfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

void FitCaptionFont(QLabel& Label, int DesignedPixels) {
    const int Available = Label.contentsRect().width();
    QFont Font = Label.font();
    int Pixels = DesignedPixels;
    for (; Pixels > 1; --Pixels) {
        Font.setPixelSize(Pixels);
        if (QFontMetrics(Font).horizontalAdvance(Label.text()) <= Available) {
            break;
        }
    }
    // The form's style sheet sets the designed font and overrides any font set in code; a
    // smaller size goes into the label's own style sheet, which takes precedence over the form's.
    const QString Sheet =
        Pixels < DesignedPixels ? QStringLiteral("font-size: %1px;").arg(Pixels) : QString();
    if (Label.styleSheet() != Sheet) {
        Label.setStyleSheet(Sheet);
    }
}
