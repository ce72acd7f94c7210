#include "win32/buttonkeys.h"

#include <commctrl.h>

namespace {

constexpr UINT_PTR SubclassId = 1;
constexpr UINT_PTR RepeatTimer = 1;

enum TButtonKind : DWORD_PTR { Pressable, PagingArrow };

void Notify(HWND Button, WORD Code) {
    SendMessageW(GetParent(Button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Button), Code),
                 reinterpret_cast<LPARAM>(Button));
}

// The key was down already: the keyboard repeats it.
bool IsRepeat(LPARAM KeyData) {
    return (KeyData & (1 << 30)) != 0;
}

// The keyboard's repeat delay, a setting from 0 (a quarter of a second) to 3 (one second).
UINT RepeatDelay() {
    int Setting = 1;
    SystemParametersInfoW(SPI_GETKEYBOARDDELAY, 0, &Setting, 0);
    return static_cast<UINT>(Setting + 1) * 250;
}

// The keyboard's repeat rate, a setting from 0 (about 2.5 a second) to 31 (about 30 a second).
UINT RepeatInterval() {
    DWORD Setting = 31;
    SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &Setting, 0);
    return 62000 / (155 + 55 * Setting);
}

bool IsEnterPress(LPARAM Message, WPARAM Key) {
    const auto* Queued = reinterpret_cast<const MSG*>(Message);
    return Queued != nullptr && Queued->message == WM_KEYDOWN && Key == VK_RETURN;
}

LRESULT CALLBACK ButtonProc(HWND Button, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR,
                            DWORD_PTR Kind) {
    const bool Paging = Kind == PagingArrow;
    switch (Message) {
    case WM_GETDLGCODE:
        if (IsEnterPress(LParam, WParam)) {
            return DefSubclassProc(Button, Message, WParam, LParam) | DLGC_WANTMESSAGE;
        }
        break;
    case WM_KEYDOWN:
        if (WParam == VK_RETURN) {
            // Held down, Enter presses an arrow again, as Space does, and « Calculer » once.
            if (Paging || !IsRepeat(LParam)) {
                Notify(Button, BN_CLICKED);
            }
            return 0;
        }
        if (Paging && WParam == VK_SPACE && IsRepeat(LParam)) {
            Notify(Button, BN_CLICKED);
            return 0;
        }
        if (Paging && (WParam == VK_HOME || WParam == VK_END)) {
            Notify(Button, WParam == VK_HOME ? ArrowToFirst : ArrowToLast);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (Paging) {
            SetTimer(Button, RepeatTimer, RepeatDelay(), nullptr);
        }
        break;
    case WM_TIMER:
        if (WParam != RepeatTimer) {
            break;
        }
        if (GetCapture() != Button) {
            KillTimer(Button, RepeatTimer);
            return 0;
        }
        SetTimer(Button, RepeatTimer, RepeatInterval(), nullptr);
        // Only while the pointer is on the arrow, as its release would press it only there.
        if ((SendMessageW(Button, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0) {
            Notify(Button, BN_CLICKED);
        }
        return 0;
    case WM_CAPTURECHANGED:
        KillTimer(Button, RepeatTimer);
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(Button, ButtonProc, SubclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(Button, Message, WParam, LParam);
}

} // namespace

void LetEnterPress(HWND Button) {
    SetWindowSubclass(Button, ButtonProc, SubclassId, Pressable);
}

void MakePagingArrow(HWND Button) {
    SetWindowSubclass(Button, ButtonProc, SubclassId, PagingArrow);
}
