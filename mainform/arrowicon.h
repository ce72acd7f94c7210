#pragma once

#include "form/arrowglyphs.h"

#include <QIcon>

// An arrow button's picture drawn from its rows, the button showing through where they say.
QIcon ArrowIcon(const TGlyph& Glyph);
