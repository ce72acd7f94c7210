#include "search/solve.h"
#include "web/form1.h"

#include <cstdint>
#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

// The page's events, called by its script; each passes on to the window's shared handlers.

namespace {

TForm1& Form1() {
    static TForm1 Form;
    return Form;
}

// A browser's engine first runs the page's code as it compiles it, quickly, and compiles what
// runs often again, better, on the side. WebKit's engine cannot run the functions that the
// compiler gave vector instructions, eight of the search's, before they are compiled: their first
// call waits for their compile, queued behind the better compiles of the hot code that the same
// press has set off, and the first press took 60 to 400 ms where the next took 5. So, once the
// window is painted, a few small searches run while the user types, one at a time so that each
// keystroke is served between them: they show nothing, keep their records in a list of their own
// and give back all the memory they took, so that the page holds what a fresh one would, compiled.
constexpr int WarmUpSearches = 10;

// Six numbers, as the window's searches have, with 91 records: enough to reach every part of a
// search, few enough to take little memory and time.
void WarmUpSearch(void* Left) {
    try {
        // The list gives back all its memory as it goes.
        TRecordList Records;
        Solve(TSlots{1, 2, 3, 4, 5, 6}, 500, Records);
        Records.Get(0);
    } catch (...) {
        // Any failure is the press's to say, if it comes to it.
    }
    const auto Next = reinterpret_cast<std::intptr_t>(Left) - 1;
    if (Next > 0) {
        emscripten_set_timeout(WarmUpSearch, 0, reinterpret_cast<void*>(Next));
    }
}

EM_BOOL WarmUpAfterPaint(double, void*) {
    emscripten_set_timeout(WarmUpSearch, 0, reinterpret_cast<void*>(WarmUpSearches));
    return EM_FALSE;
}

} // namespace

extern "C" {

// A press of a button: Control is its TControl.
EMSCRIPTEN_KEEPALIVE void PageClick(int Control) {
    switch (static_cast<TControl>(Control)) {
    case TControl::Button1:
        Button1Click(Form1());
        break;
    case TControl::BitBtn1:
        BitBtn1Click(Form1());
        break;
    case TControl::BitBtn2:
        BitBtn2Click(Form1());
        break;
    default:
        break;
    }
}

// Home and End on either arrow.
EMSCRIPTEN_KEEPALIVE void PageHome() {
    ShowFirstSolution(Form1());
}

EMSCRIPTEN_KEEPALIVE void PageEnd() {
    ShowLastSolution(Form1());
}

EMSCRIPTEN_KEEPALIVE void PageErrorBoxClose() {
    Form1().ErrorBoxClose();
}
}

int main() {
    Form1();
    emscripten_request_animation_frame(WarmUpAfterPaint, nullptr);
}
