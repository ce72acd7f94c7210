#pragma once

#include "form/form.h"
#include "win32/arrowicon.h"
#include "win32/fonts.h"

#include <array>
#include <functional>
#include <memory>
#include <windows.h>

// How the window shows its error box: MessageBoxW, or in tests a function that notes what the
// box would show and shows nothing.
using TMessageBox =
    std::function<int(HWND Owner, const wchar_t* Text, const wchar_t* Title, UINT Style)>;

// The one window, in plain Win32. Its controls are placed as the layout table says, scaled to
// the resolution of the monitor it is on; what they show comes from the shared handlers.
class TForm1 final : public TFormView {
public:
    explicit TForm1(TMessageBox ErrorBox = MessageBoxW);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return Window; }
    // The control's own window; none for Bevel1, which the window draws itself.
    HWND Control(TControl Control) const { return Controls[static_cast<std::size_t>(Control)]; }
    void Show(int ShowCommand);
    // Gives the window the dialog keys: Tab and Shift+Tab between the controls, Space and Enter
    // on a button. Says whether it took Message, which then must not be dispatched again.
    bool IsDialogKey(MSG& Message);

    std::string EntryText(TControl Entry) const override;
    void SetCaption(TControl Label, std::string_view Caption) override;
    void SetWaitCursor(bool Waiting) override;
    void ShowErrorBox(std::string_view Message) override;
    void SelectEntry(TControl Entry) override;

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT Respond(UINT Message, WPARAM WParam, LPARAM LParam);
    void CreateControls();
    // Fonts, arrows and places for the monitor's resolution.
    void ApplyDpi(UINT NewDpi);
    void FitClientArea();
    void DrawBevel(HDC Canvas) const;
    HBRUSH ControlColours(HDC Canvas, HWND Child) const;
    void Command(WORD Id, WORD Code);
    void FreeLooks();

    TMessageBox ErrorBox;
    HWND Window = nullptr;
    std::array<HWND, ControlLayouts.size()> Controls{};
    std::array<HBRUSH, ControlLayouts.size()> Backgrounds{};
    std::unique_ptr<TFonts> Fonts;
    std::unique_ptr<TArrowIcon> LeftArrow;
    std::unique_ptr<TArrowIcon> RightArrow;
    UINT Dpi = USER_DEFAULT_SCREEN_DPI;
    // The control that had the focus when the window was last left, to have it back on return.
    HWND FocusOnReturn = nullptr;
    HCURSOR CursorBeforeWait = nullptr;
};
