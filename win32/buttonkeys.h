#pragma once

#include <windows.h>

// What an arrow tells its parent in WM_COMMAND, beside BN_CLICKED: Home or End was pressed.
inline constexpr WORD ArrowToFirst = 0x4000;
inline constexpr WORD ArrowToLast = 0x4001;

// Enter presses the button while it has the focus, as Space does. The dialog manager would
// otherwise send the window's default command, and the window has no default button.
void LetEnterPress(HWND Button);

// As LetEnterPress, and held down with the mouse, Space or Enter the arrow presses again and
// again, at the keyboard's repeat delay and rate; Home and End send ArrowToFirst and ArrowToLast.
void MakePagingArrow(HWND Button);
