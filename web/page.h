#pragma once

// The few things the page's script does for the window (page.js, given to the linker). Texts are
// UTF-8, controls named as in the layout table; colours are 0xRRGGBB, or -1 for the platform's.
// The page passes a control's Id back with its presses (PageClick in main.cpp).
extern "C" {
void PageSetWindow(const char* Title, int ClientWidth, int ClientHeight, const char* FontFace,
                   int FontPixels);
// Kind is TControlKind's name: Bevel, Label, Edit, Button, ArrowButton. A control whose width and
// height are 0 sizes itself to its caption.
void PageCreateControl(int Id, const char* Name, const char* Kind, int Left, int Top, int Width,
                       int Height, int FontPixels, bool Bold, int TextColour, int Background,
                       int MaxLength, const char* Caption, const char* AccessibleName,
                       const char* ToolTip);
// Rows of 16 characters, top first: '.' shows the button through, '#' black, 'r' red.
void PageSetGlyph(const char* Name, const char* Rows);
void PageShow(const char* FirstEntry);
// The entry's text, in a block of malloc's that the caller frees.
char* PageEntryText(const char* Name);
void PageSetCaption(const char* Name, const char* Caption);
void PageSetFontPixels(const char* Name, int FontPixels);
// How many pixels the control's caption stands out of it as now drawn (0 or less: it fits).
int PageCaptionOverflow(const char* Name);
void PageSetWaitCursor(bool Waiting);
void PageShowErrorBox(const char* Title, const char* Message);
void PageSelectEntry(const char* Name);
}
