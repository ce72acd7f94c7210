#include "win32/resultbox.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr UINT_PTR SubclassId = 1;

enum TMenuCommand : UINT { CopyCommand = 1, SelectAllCommand };

constexpr WPARAM CtrlA = 1;

void ShowMenu(HWND Box, LPARAM Where) {
    POINT At{GET_X_LPARAM(Where), GET_Y_LPARAM(Where)};
    if (Where == -1) { // from the keyboard: at the box's corner
        At = {0, 0};
        ClientToScreen(Box, &At);
    }
    DWORD Start = 0;
    DWORD End = 0;
    SendMessageW(Box, EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
    HMENU Menu = CreatePopupMenu();
    AppendMenuW(Menu, Start != End ? MF_STRING : MF_STRING | MF_GRAYED, CopyCommand,
                L"&Copier\tCtrl+C");
    AppendMenuW(Menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(Menu, GetWindowTextLengthW(Box) > 0 ? MF_STRING : MF_STRING | MF_GRAYED,
                SelectAllCommand, L"Tout &sélectionner\tCtrl+A");
    const auto Chosen = static_cast<UINT>(TrackPopupMenu(
        Menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, At.x, At.y, 0, Box, nullptr));
    DestroyMenu(Menu);
    if (Chosen == CopyCommand) {
        SendMessageW(Box, WM_COPY, 0, 0);
    } else if (Chosen == SelectAllCommand) {
        SendMessageW(Box, EM_SETSEL, 0, -1);
    }
}

LRESULT CALLBACK ResultBoxProc(HWND Box, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                               DWORD_PTR) {
    switch (Message) {
    case WM_GETDLGCODE:
        // Tab, Enter and Escape go on to the window, as from a label; a multiline box would
        // keep them.
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_CHAR:
        if (WParam == CtrlA) {
            SendMessageW(Box, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_SETFONT: {
        // The box sets its margins from each new font; a label draws from its edges.
        const LRESULT Result = DefSubclassProc(Box, Message, WParam, LParam);
        SendMessageW(Box, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
        return Result;
    }
    case WM_SETFOCUS: {
        // A click gives it the focus, for Ctrl+C, but a label shows no caret.
        const LRESULT Result = DefSubclassProc(Box, Message, WParam, LParam);
        DestroyCaret();
        return Result;
    }
    case WM_CONTEXTMENU:
        SetFocus(Box); // shows the selection that the menu acts on
        ShowMenu(Box, LParam);
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(Box, ResultBoxProc, SubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(Box, Message, WParam, LParam);
}

} // namespace

void MakeResultBox(HWND Box) {
    SetWindowSubclass(Box, ResultBoxProc, SubclassId, 0);
}
