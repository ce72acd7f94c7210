#pragma once

#include <QValidator>

// Keeps out of an entry what it cannot hold whole: half of a surrogate pair, which the entry's
// length limit leaves when it cuts a pasted or typed character in two, and NUL, which would end
// the entry's text early wherever it is quoted. Everything else is the conversion's to judge.
class TEntryValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& Text, int& Cursor) const override;
};
