/*
 * Readies the common controls and COM before the form that uses them, then passes messages to it
 * until its closing posts the quit message; a standard exception ends in an error box and exit
 * code 1.
 */
#include "win32/form1.h"
#include "win32/text.h"

#include <commctrl.h>
#include <exception>
#include <objbase.h>
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int ShowCommand) {
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&Classes);
    // The entries' names for screen readers come through COM.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    try {
        TForm1 Form1;
        Form1.Show(ShowCommand);
        MSG Message;
        // Stops at 0, for the quit message, and at -1, for an error.
        while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
            if (!Form1.IsDialogKey(Message)) {
                TranslateMessage(&Message);
                DispatchMessageW(&Message);
            }
        }
        return static_cast<int>(Message.wParam);
    } catch (const std::exception& Failure) {
        MessageBoxW(nullptr, ToUtf16(Failure.what()).c_str(), L"Ardoisine", MB_ICONSTOP | MB_OK);
        return 1;
    }
}
