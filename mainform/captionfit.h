#pragma once

#include <QLabel>

// Gives Label's caption the largest font size, up to DesignedPixels, at which its whole text fits
// the label's width, so that a long caption is drawn smaller rather than cut off. The label's
// other font properties stay those of the form's style sheet.
void FitCaptionFont(QLabel& Label, int DesignedPixels);
