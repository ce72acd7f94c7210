#pragma once

#include <windows.h>

// The record on show is a read-only text box without border or scroll bars that reads as a
// label, so that the mouse can select the record. Ctrl+C copies the selection, with the box's
// own Windows line ends; Ctrl+A and the context menu (« Copier », « Tout sélectionner ») do
// what they say. It is never reached with Tab; a click gives it the focus, for Ctrl+C, but it
// shows no caret, and draws its text from its edges, as a label does.
void MakeResultBox(HWND Box);
