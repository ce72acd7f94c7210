#pragma once

#include <string>
#include <windows.h>

// Gives Control the name a screen reader announces. A text box would otherwise take the text of
// the label before it, which the six numbers' entries do not have. Needs COM on the thread; the
// name is left out where the system cannot give one.
void SetAccessibleName(HWND Control, const std::wstring& Name);
