/*
 * Filters an entry's text in place and accepts whatever remains, so typing is repaired rather than
 * rejected.
 */
#include "mainform/entryvalidator.h"

namespace {

bool Unpaired(const QString& Text, qsizetype At) {
    if (Text[At].isHighSurrogate()) {
        return At + 1 == Text.size() || !Text[At + 1].isLowSurrogate();
    }
    if (Text[At].isLowSurrogate()) {
        return At == 0 || !Text[At - 1].isHighSurrogate();
    }
    return false;
}

} // namespace

QValidator::State TEntryValidator::validate(QString& Text, int& Cursor) const {
    QString Kept;
    int KeptCursor = Cursor;
    for (qsizetype At = 0; At < Text.size(); ++At) {
        if (Text[At].isNull() || Unpaired(Text, At)) {
            if (At < Cursor) {
                // Only units dropped before the cursor move it: with NUL at 0 and the cursor at 2,
                // it ends at 1.
                --KeptCursor;
            }
        } else {
            Kept += Text[At];
        }
    }
    Text = Kept;
    Cursor = KeptCursor;
    return Acceptable;
}
