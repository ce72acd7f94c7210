/*
 * Opens the real form for each test, drives it with messages on the test's own thread, and reads
 * back its text, selection and pixels. Simulated keys and queued messages are both offered to the
 * form's IsDialogKey before being dispatched. The calculation's globals outlive the form, so each
 * test's teardown resets them.
 */
#include "win32/tests/window_fixture.h"

#include "form/form.h"

#include <cwchar>

// GoogleTest calls this to describe a box in a failure. The stream is shared, so it goes back to
// decimal after the style.
void PrintTo(const TShownBox& Box, std::ostream* Out) {
    *Out << "box \"" << testing::PrintToString(Box.Text) << "\" titled "
         << testing::PrintToString(Box.Title) << " style " << std::hex << Box.Style << std::dec;
}

// An unset variable gives a length of 0 and so 96; "144" gives 3, and the text is parsed to 144.
UINT ExpectedDpi() {
    wchar_t Value[8] = L"";
    return GetEnvironmentVariableW(L"ARDOISINE_TEST_DPI", Value, 8) > 0
               ? static_cast<UINT>(std::wcstoul(Value, nullptr, 10))
               : USER_DEFAULT_SCREEN_DPI;
}

TDrawn::TDrawn(int Width, int Height) : Size{Width, Height} {
    HDC Screen = GetDC(nullptr);
    Memory = CreateCompatibleDC(Screen);
    // Made from the screen's context, as a new memory context holds a monochrome bitmap and would
    // yield another.
    Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
    ReleaseDC(nullptr, Screen);
    Previous = SelectObject(Memory, Bitmap);
}

namespace {

SIZE ClientSize(HWND Window) {
    RECT Client;
    GetClientRect(Window, &Client);
    return {Client.right, Client.bottom};
}

} // namespace

// A client rectangle starts at 0,0, so its right and bottom are the picture's width and height.
TDrawn::TDrawn(HWND Window, TSource Source) : TDrawn(ClientSize(Window).cx, ClientSize(Window).cy) {
    if (Source == TSource::Printed) {
        PrintWindow(Window, Memory, PW_CLIENTONLY);
        return;
    }
    HDC Drawn = GetDC(Window);
    BitBlt(Memory, 0, 0, Size.cx, Size.cy, Drawn, 0, 0, SRCCOPY);
    ReleaseDC(Window, Drawn);
}
TDrawn::~TDrawn() {
    // A bitmap cannot be deleted while selected into a context, so the earlier one goes back
    // first.
    SelectObject(Memory, Previous);
    DeleteObject(Bitmap);
    DeleteDC(Memory);
}

// The program's manifest makes it aware of each monitor's resolution; this process has none.
[[maybe_unused]] const bool AwareOfEachMonitor =
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) != FALSE;

// ShownBoxes is declared before Form, so it exists before the callback can run and outlives the
// form.
TWindowTest::TWindowTest()
    : Form([this](HWND, const wchar_t* Text, const wchar_t* Title, UINT Style) {
          ShownBoxes.push_back({Text, Title, Style});
          return IDOK;
      }) {
    Form.Show(SW_SHOWNORMAL);
    SetForegroundWindow(Form.Handle());
    Pump(0);
}

TWindowTest::~TWindowTest() {
    // The next test's window opens in a process that has calculated nothing yet.
    Target = 0;
    Solutions.Release();
    SolutionIndex = 0;
}

std::wstring TWindowTest::Text(TControl Control) const {
    // The extra character holds the terminating null, which the resize drops: "1/6" takes four,
    // then keeps three.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Form.Control(Control))) + 1,
                      L'\0');
    Text.resize(static_cast<std::size_t>(
        GetWindowTextW(Form.Control(Control), Text.data(), static_cast<int>(Text.size()))));
    return Text;
}

testing::AssertionResult TWindowTest::IsReadyToRetype(TControl Entry) const {
    if (GetFocus() != Control(Entry)) {
        return testing::AssertionFailure() << "another control has the focus";
    }
    DWORD Start = 0;
    DWORD End = 0;
    SendMessageW(Control(Entry), EM_GETSEL, reinterpret_cast<WPARAM>(&Start),
                 reinterpret_cast<LPARAM>(&End));
    // An empty entry passes too, with its selection running from 0 to 0.
    if (Start != 0 || End != Text(Entry).size()) {
        return testing::AssertionFailure() << "selected from " << Start << " to " << End;
    }
    return testing::AssertionSuccess();
}

void TWindowTest::TypeAll(const std::array<const wchar_t*, 7>& Texts) {
    for (std::size_t Entry = 0; Entry < Texts.size(); ++Entry) {
        // Setting the text directly moves no focus and bypasses the entry's limit on typed
        // characters.
        SetWindowTextW(Control(EntryControls[Entry]), Texts[Entry]);
    }
}

void TWindowTest::Click(TControl Button) {
    SendMessageW(Control(Button), BM_CLICK, 0, 0);
}

void TWindowTest::ClickAt(TControl Control, int X, int Y) {
    const HWND Window = this->Control(Control);
    SendMessageW(Window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(X, Y));
    SendMessageW(Window, WM_LBUTTONUP, 0, MAKELPARAM(X, Y));
    Pump(0);
}

// TranslateMessage only posts the WM_CHAR, so the final Pump is what brings the character to the
// control.
void TWindowTest::Deliver(UINT Message, UINT Key, LPARAM KeyData) {
    MSG Queued{GetFocus(), Message, Key, KeyData, GetTickCount(), {}};
    if (!Form.IsDialogKey(Queued)) {
        TranslateMessage(&Queued);
        DispatchMessageW(&Queued);
    }
    Pump(0);
}

void TWindowTest::KeyDown(UINT Key, bool Repeat) {
    const LPARAM ScanCode = static_cast<LPARAM>(MapVirtualKeyW(Key, MAPVK_VK_TO_VSC)) << 16;
    // Bit 30 says the key was already down, which marks a repeat: Space, scan code 0x39, gives
    // 0x390001 first and 0x40390001 when repeated.
    Deliver(WM_KEYDOWN, Key, 1 | ScanCode | (Repeat ? LPARAM{1} << 30 : 0));
}

void TWindowTest::KeyUp(UINT Key) {
    const LPARAM ScanCode = static_cast<LPARAM>(MapVirtualKeyW(Key, MAPVK_VK_TO_VSC)) << 16;
    // Bits 30 and 31 say the key was down and is now being released.
    Deliver(WM_KEYUP, Key, 1 | ScanCode | LPARAM{3} << 30);
}

void TWindowTest::Press(UINT Key) {
    KeyDown(Key);
    KeyUp(Key);
}

// The body runs at least once, so Pump(0) empties the queue without waiting. The unsigned
// subtraction stays right when the tick count wraps.
void TWindowTest::Pump(DWORD Milliseconds) {
    const DWORD Start = GetTickCount();
    do {
        MSG Message;
        while (PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
            // A quit message is dropped so that the loop runs its full time; a key IsDialogKey
            // took must not be dispatched again.
            if (Message.message == WM_QUIT || Form.IsDialogKey(Message)) {
                continue;
            }
            TranslateMessage(&Message);
            DispatchMessageW(&Message);
        }
        if (Milliseconds > 0) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    } while (GetTickCount() - Start < Milliseconds);
}
