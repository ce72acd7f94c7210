/*
 * Builds the program's window and its controls in Win32 and ties them to the shared handlers.
 * Messages enter at WindowProc, which finds the object in the window's user data and passes them
 * to Respond; clicks go on through Command to the handlers, which read and write the controls
 * through the overridden methods. WM_CREATE arrives while CreateWindowExW is still running, so
 * controls, fonts and sizes are in place before the constructor goes on. ApplyDpi replaces fonts
 * and arrows together, and FreeLooks releases them with the brushes as the window goes.
 */
#include "win32/form1.h"

#include "win32/accessiblename.h"
#include "win32/buttonkeys.h"
#include "win32/resource.h"
#include "win32/resultbox.h"
#include "win32/text.h"

#include <commctrl.h>
#include <stdexcept>

namespace {

constexpr wchar_t ClassName[] = L"TForm1";
// Clear of IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape.
constexpr WORD FirstId = 100;

// Ids follow TControl's values from FirstId up: value 3 gives 103. CreateControls and Command both
// take them from here, so they agree.
WORD IdOf(TControl Control) {
    return static_cast<WORD>(FirstId + static_cast<WORD>(Control));
}

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

COLORREF ColourRef(const TColour& Colour) {
    return RGB(Colour.Red, Colour.Green, Colour.Blue);
}

std::wstring WindowTextOf(HWND Window) {
    // The length leaves out the ending null, hence the extra place, and may exceed the real one,
    // hence the resize to what was copied: "1/6" takes a buffer of 4 and ends as 3 characters.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(
        GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

RECT ScaledRect(const TRect& Place, UINT Dpi) {
    // Width and height are scaled apart from the corner, so that controls designed equal stay
    // equal wherever rounding puts them. At 144 dpi, Left 10 and Width 20 give 15 and 15 + 30 =
    // 45.
    const int Left = Scaled(Place.Left, Dpi);
    const int Top = Scaled(Place.Top, Dpi);
    return {Left, Top, Left + Scaled(Place.Width, Dpi), Top + Scaled(Place.Height, Dpi)};
}

// Style holds only what sets a control apart; CreateControls adds the styles common to all of
// them.
struct TWindowKind {
    const wchar_t* Class;
    DWORD Style;
    DWORD ExStyle;
};

// Label1 is picked out before its Kind is looked at, since it is a text box made to read as a
// label. CreateControls skips the bevel, so that kind does not reach the default.
TWindowKind KindOf(const TControlLayout& Layout) {
    if (Layout.Control == TControl::Label1) {
        // Without ES_AUTOHSCROLL the box would wrap a long line instead of clipping it.
        return {WC_EDITW, ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, 0};
    }
    switch (Layout.Kind) {
    case TControlKind::Edit:
        return {WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case TControlKind::Button:
        return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON, 0};
    case TControlKind::ArrowButton:
        // BS_ICON shows the image that ApplyDpi sets, in place of the window text.
        return {WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON | BS_ICON, 0};
    default:
        return {WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    }
}

// An arrow draws no text: its window text is what a screen reader says of it.
std::wstring WindowText(const TControlLayout& Layout) {
    return ToUtf16(Layout.Kind == TControlKind::ArrowButton ? Layout.AccessibleName
                                                            : Layout.Caption);
}

void AddToolTip(HWND Tips, HWND Control, const TControlLayout& Layout) {
    std::wstring Text = ToUtf16(Layout.ToolTip);
    TTTOOLINFOW Tool{};
    // The size that every version of the common controls takes.
    Tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // With TTF_IDISHWND, uId is read as the control's handle; with TTF_SUBCLASS the tooltip
    // follows the mouse over it by itself, so Respond has no mouse messages to relay.
    Tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    Tool.hwnd = GetParent(Control);
    Tool.uId = reinterpret_cast<UINT_PTR>(Control);
    Tool.lpszText = Text.data();
    SendMessageW(Tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&Tool));
}

void RegisterWindowClass(WNDPROC WindowProc) {
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof(Class);
    // A class lasts as long as the process and its name can't be registered twice: a second TForm1
    // uses the class the first one left.
    if (GetClassInfoExW(Instance(), ClassName, &Class)) {
        return;
    }
    Class.lpszClassName = ClassName;
    Class.hInstance = Instance();
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.hIcon = static_cast<HICON>(
        LoadImageW(Instance(), MAKEINTRESOURCEW(ARDOISINE_ICON), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    Class.hIconSm = static_cast<HICON>(LoadImageW(Instance(), MAKEINTRESOURCEW(ARDOISINE_ICON),
                                                  IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                  GetSystemMetrics(SM_CYSMICON), 0));
    Class.lpfnWndProc = WindowProc;
    if (RegisterClassExW(&Class) == 0) {
        throw std::runtime_error("la fenêtre ne peut être créée");
    }
}

} // namespace

TForm1::TForm1(TMessageBox ErrorBox) : ErrorBox(std::move(ErrorBox)) {
    RegisterWindowClass(WindowProc);
    const TRect& Outer = WindowLayout.Outer;
    // WindowProc receives this through the creation parameter and sets Window from it, so Created
    // only tells failure. The size given here lasts until FitClientArea replaces it during
    // WM_CREATE; the position stays.
    const HWND Created = CreateWindowExW(0, ClassName, ToUtf16(WindowLayout.Title).c_str(),
                                         WS_OVERLAPPEDWINDOW, Outer.Left, Outer.Top, Outer.Width,
                                         Outer.Height, nullptr, nullptr, Instance(), this);
    if (Created == nullptr) {
        throw std::runtime_error("la fenêtre ne peut être créée");
    }
    // The first entry has the focus as the window opens, its 0 selected so that typing replaces
    // it, as in an entry reached with Tab.
    FocusOnReturn = Control(TControl::Edit1);
    // The focus itself comes later, when the window is shown and WM_SETFOCUS hands it to
    // FocusOnReturn.
    SendMessageW(FocusOnReturn, EM_SETSEL, 0, -1);
}

TForm1::~TForm1() {
    // Window is already null if the user closed it. Otherwise DestroyWindow sends WM_DESTROY and
    // WM_NCDESTROY before it returns, while the members they use still exist.
    if (Window != nullptr) {
        DestroyWindow(Window);
    }
}

void TForm1::Show(int ShowCommand) {
    ShowWindow(Window, ShowCommand);
    UpdateWindow(Window);
}

bool TForm1::IsDialogKey(MSG& Message) {
    return IsDialogMessageW(Window, &Message) != FALSE;
}

std::string TForm1::EntryText(TControl Entry) const {
    // Nothing is trimmed: "7 " reaches the handler with its space.
    return ToUtf8(WindowTextOf(Control(Entry)));
}

void TForm1::SetCaption(TControl Label, std::string_view Caption) {
    std::wstring Text;
    for (const wchar_t Character : ToUtf16(Caption)) {
        // A text box ends its lines as Windows does, and copies them so.
        if (Character == L'\n') {
            Text += L'\r';
        }
        Text += Character;
    }
    // The font goes first and without a redraw, so that the new text is not drawn in a size chosen
    // for the old one.
    if (Label == TControl::Label3) {
        SendMessageW(Control(Label), WM_SETFONT, reinterpret_cast<WPARAM>(Fonts->CounterFont(Text)),
                     FALSE);
    }
    SetWindowTextW(Control(Label), Text.c_str());
}

void TForm1::SetWaitCursor(bool Waiting) {
    if (Waiting) {
        // One cursor is remembered, so each call with true needs its call with false before the
        // next.
        CursorBeforeWait = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    } else {
        SetCursor(CursorBeforeWait);
    }
}

void TForm1::ShowErrorBox(std::string_view Message) {
    // The converted strings live until this call returns; an ErrorBox that keeps them must copy
    // them.
    ErrorBox(Window, ToUtf16(Message).c_str(), ToUtf16(WindowLayout.Title).c_str(),
             MB_ICONSTOP | MB_OK);
}

void TForm1::SelectEntry(TControl Entry) {
    // SetFocus alone would leave the old selection; with all the text selected, typing replaces
    // it.
    SetFocus(Control(Entry));
    SendMessageW(Control(Entry), EM_SETSEL, 0, -1);
}

LRESULT CALLBACK TForm1::WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    // Window is set this early because Respond needs it from WM_CREATE on. Some messages come even
    // before WM_NCCREATE, and find no object yet: they take the default path below.
    if (Message == WM_NCCREATE) {
        auto* Created =
            static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(LParam)->lpCreateParams);
        Created->Window = Window;
        SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Created));
    }
    auto* Form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    return Form != nullptr ? Form->Respond(Message, WParam, LParam)
                           : DefWindowProcW(Window, Message, WParam, LParam);
}

LRESULT TForm1::Respond(UINT Message, WPARAM WParam, LPARAM LParam) {
    switch (Message) {
    case WM_CREATE:
        // The order matters: ApplyDpi needs the controls to exist, FitClientArea needs Dpi, and
        // SetCaption, open to FormCreate, needs Fonts for the counter.
        CreateControls();
        ApplyDpi(GetDpiForWindow(Window));
        FitClientArea();
        FormCreate(*this);
        return 0;
    case WM_DPICHANGED: {
        ApplyDpi(HIWORD(WParam));
        const auto& Suggested = *reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(Window, nullptr, Suggested.left, Suggested.top,
                     Suggested.right - Suggested.left, Suggested.bottom - Suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT Painting;
        DrawBevel(BeginPaint(Window, &Painting));
        EndPaint(Window, &Painting);
        return 0;
    }
    case WM_PRINTCLIENT:
        DrawBevel(reinterpret_cast<HDC>(WParam));
        return 0;
    // A read-only text box asks for its colours as a static control does, so Label1 comes in by
    // the first of these.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
        return reinterpret_cast<LRESULT>(
            ControlColours(reinterpret_cast<HDC>(WParam), reinterpret_cast<HWND>(LParam)));
    case WM_COMMAND:
        Command(LOWORD(WParam), HIWORD(WParam));
        return 0;
    case WM_ACTIVATE:
        // The focus is still on the control at this point. If it is elsewhere, the control noted
        // before is kept.
        if (LOWORD(WParam) == WA_INACTIVE && IsChild(Window, GetFocus())) {
            FocusOnReturn = GetFocus();
        }
        break;
    case WM_SETFOCUS:
        // On activation the default handling gives the focus to the window itself, which passes it
        // on here. The handle is still null if this comes before the constructor has set it.
        if (IsWindow(FocusOnReturn)) {
            SetFocus(FocusOnReturn);
        }
        return 0;
    case WM_DESTROY:
        FreeLooks();
        PostQuitMessage(0);
        return 0;
    // The last message the window gets: clearing Window keeps the destructor from destroying it
    // twice.
    case WM_NCDESTROY:
        SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
        Window = nullptr;
        Controls.fill(nullptr);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, Message, WParam, LParam);
}

void TForm1::CreateControls() {
    const HWND Tips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, Window,
                                      nullptr, Instance(), nullptr);
    // Created in the table's order, which is also the order Tab visits them in.
    for (const TControlLayout& Layout : ControlLayouts) {
        // The bevel's place in Controls stays null, which ApplyDpi checks for.
        if (Layout.Kind == TControlKind::Bevel) {
            continue;
        }
        // Made without place or size, which ApplyDpi gives right after.
        const TWindowKind Kind = KindOf(Layout);
        // Each control is a group of its own, so that the dialog manager's arrow keys never walk
        // the focus onto a label; none draws into another's place, where they touch.
        const HWND Child = CreateWindowExW(
            Kind.ExStyle, Kind.Class, WindowText(Layout).c_str(),
            WS_CHILD | WS_VISIBLE | WS_GROUP | WS_CLIPSIBLINGS | Kind.Style, 0, 0, 0, 0, Window,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(IdOf(Layout.Control))), Instance(),
            nullptr);
        Controls[static_cast<std::size_t>(Layout.Control)] = Child;
        // Made once and kept until FreeLooks, since ControlColours lends the same brush at every
        // repaint.
        if (Layout.Background) {
            Backgrounds[static_cast<std::size_t>(Layout.Control)] =
                CreateSolidBrush(ColourRef(*Layout.Background));
        }
        if (Layout.Control == TControl::Label1) {
            MakeResultBox(Child);
        } else if (Layout.Kind == TControlKind::Edit) {
            // This limits what is typed or pasted, not what SetWindowTextW puts there.
            SendMessageW(Child, EM_LIMITTEXT, static_cast<WPARAM>(Layout.MaxLength), 0);
            SetAccessibleName(Child, ToUtf16(Layout.AccessibleName));
        } else if (Layout.Kind == TControlKind::Button) {
            LetEnterPress(Child);
        } else if (Layout.Kind == TControlKind::ArrowButton) {
            MakePagingArrow(Child);
            AddToolTip(Tips, Child, Layout);
        }
    }
    // The counter's ends lie under the arrows' inner edges: the labels go beneath every control,
    // so that a button is drawn whole over a label it touches.
    for (const TControlLayout& Layout : ControlLayouts) {
        if (Layout.Kind == TControlKind::Label) {
            SetWindowPos(Control(Layout.Control), HWND_BOTTOM, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
    }
}

void TForm1::ApplyDpi(UINT NewDpi) {
    Dpi = NewDpi;
    auto NewFonts = std::make_unique<TFonts>(Dpi);
    // 16 pixels as designed make 24 at 144 dpi.
    const int ArrowSize = Scaled(16, Dpi);
    auto NewLeftArrow = std::make_unique<TArrowIcon>(LeftArrowGlyph, ArrowSize);
    auto NewRightArrow = std::make_unique<TArrowIcon>(RightArrowGlyph, ArrowSize);
    for (const TControlLayout& Layout : ControlLayouts) {
        const HWND Child = Control(Layout.Control);
        if (Child == nullptr) {
            continue;
        }
        // The counter's font depends on the text it shows now, so it is chosen again from that
        // text.
        const HFONT Font = Layout.Control == TControl::Label3
                               ? NewFonts->CounterFont(WindowTextOf(Child))
                               : NewFonts->Of(Layout.Control);
        SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
        RECT Place = ScaledRect(Layout.Place, Dpi);
        if (Layout.Control == TControl::Label2) {
            // It sizes itself to its caption.
            const SIZE Size = TextSize(Font, WindowText(Layout));
            Place.right = Place.left + Size.cx;
            Place.bottom = Place.top + Size.cy;
        }
        SetWindowPos(Child, nullptr, Place.left, Place.top, Place.right - Place.left,
                     Place.bottom - Place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(Control(TControl::BitBtn1), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(NewLeftArrow->Handle()));
    SendMessageW(Control(TControl::BitBtn2), BM_SETIMAGE, IMAGE_ICON,
                 reinterpret_cast<LPARAM>(NewRightArrow->Handle()));
    // The old fonts and arrows go only now that no control draws with them.
    Fonts = std::move(NewFonts);
    LeftArrow = std::move(NewLeftArrow);
    RightArrow = std::move(NewRightArrow);
    // The window draws the bevel itself, so moving the controls doesn't repaint it: the old frame
    // must be erased and the new one drawn.
    InvalidateRect(Window, nullptr, TRUE);
}

void TForm1::FitClientArea() {
    // The designed client area, whatever frame the system draws: the outer size is the
    // designed one where the frame is the standard one.
    RECT Outer{0, 0, Scaled(WindowLayout.ClientWidth, Dpi), Scaled(WindowLayout.ClientHeight, Dpi)};
    // The rectangle grows outwards from the client area, so its left and top turn negative and the
    // size is a difference: with 8 pixels of frame each side, a width of 300 runs from -8 to 308,
    // or 316.
    AdjustWindowRectExForDpi(&Outer, static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_STYLE)),
                             FALSE, static_cast<DWORD>(GetWindowLongPtrW(Window, GWL_EXSTYLE)),
                             Dpi);
    SetWindowPos(Window, nullptr, 0, 0, Outer.right - Outer.left, Outer.bottom - Outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::DrawBevel(HDC Canvas) const {
    RECT Frame = ScaledRect(LayoutOf(TControl::Bevel1).Place, Dpi);
    DrawEdge(Canvas, &Frame, BDR_SUNKENOUTER, BF_RECT);
}

// The brush fills the control and the background colour fills behind its characters, so the two
// must match or be made transparent. The caller only borrows the brush and must not delete it.
HBRUSH TForm1::ControlColours(HDC Canvas, HWND Child) const {
    for (const TControlLayout& Layout : ControlLayouts) {
        if (Control(Layout.Control) != Child) {
            continue;
        }
        if (Layout.TextColour) {
            SetTextColor(Canvas, ColourRef(*Layout.TextColour));
        }
        if (Layout.Background) {
            SetBkColor(Canvas, ColourRef(*Layout.Background));
            return Backgrounds[static_cast<std::size_t>(Layout.Control)];
        }
        if (Layout.Kind == TControlKind::Edit) {
            SetBkColor(Canvas, GetSysColor(COLOR_WINDOW));
            return GetSysColorBrush(COLOR_WINDOW);
        }
        // A label without a background of its own shows the window's.
        SetBkMode(Canvas, TRANSPARENT);
        return GetSysColorBrush(COLOR_BTNFACE);
    }
    return GetSysColorBrush(COLOR_BTNFACE);
}

void TForm1::Command(WORD Id, WORD Code) {
    // Either arrow takes both codes: End on the left one also goes to the last solution. From
    // other controls these codes mean nothing here.
    const bool OnArrow = Id == IdOf(TControl::BitBtn1) || Id == IdOf(TControl::BitBtn2);
    if (OnArrow && Code == ArrowToFirst) {
        ShowFirstSolution(*this);
    } else if (OnArrow && Code == ArrowToLast) {
        // Notices such as a change in an entry stop here. Enter and Escape can arrive with a code
        // equal to BN_CLICKED, but their ids are below FirstId and match no branch.
        ShowLastSolution(*this);
    } else if (Code != BN_CLICKED) {
        return;
    } else if (Id == IdOf(TControl::Button1)) {
        Button1Click(*this);
    } else if (Id == IdOf(TControl::BitBtn1)) {
        BitBtn1Click(*this);
    } else if (Id == IdOf(TControl::BitBtn2)) {
        BitBtn2Click(*this);
    }
}

void TForm1::FreeLooks() {
    Fonts.reset();
    LeftArrow.reset();
    RightArrow.reset();
    // Controls without a background of their own have a null brush, which DeleteObject merely
    // refuses.
    for (HBRUSH& Brush : Backgrounds) {
        DeleteObject(Brush);
        Brush = nullptr;
    }
}
