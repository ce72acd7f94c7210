#include "web/form1.h"

#include <emscripten.h>

// The page's events, called by its script; each passes on to the window's shared handlers.

namespace {

TForm1& Form1() {
    static TForm1 Form;
    return Form;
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
}
