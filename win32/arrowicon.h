#pragma once

#include "form/arrowglyphs.h"

#include <windows.h>

// An arrow button's picture as an icon Size pixels square: each of the glyph's pixels becomes a
// square block, so that the arrow keeps its crisp edges at every resolution; '.' is transparent.
class TArrowIcon {
public:
    TArrowIcon(const TGlyph& Glyph, int Size);
    ~TArrowIcon();
    TArrowIcon(const TArrowIcon&) = delete;
    TArrowIcon& operator=(const TArrowIcon&) = delete;

    HICON Handle() const { return Icon; }

private:
    HICON Icon;
};
