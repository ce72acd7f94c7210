#include "mainform/captionfit.h"

#include "form/captionfit.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

void FitCaptionFont(QLabel& Label, int DesignedPixels) {
    QFont Font = Label.font();
    const int Pixels = FittedPixels(DesignedPixels, Label.contentsRect().width(), [&](int Size) {
        Font.setPixelSize(Size);
        return QFontMetrics(Font).horizontalAdvance(Label.text());
    });
    // The form's style sheet sets the designed font and overrides any font set in code; a
    // smaller size goes into the label's own style sheet, which takes precedence over the form's.
    const QString Sheet =
        Pixels < DesignedPixels ? QStringLiteral("font-size: %1px;").arg(Pixels) : QString();
    if (Label.styleSheet() != Sheet) {
        Label.setStyleSheet(Sheet);
    }
}
