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

EMSCRIPTEN_KEEPALIVE void PageButton1Click() {
    Button1Click(Form1());
}

EMSCRIPTEN_KEEPALIVE void PageBitBtn1Click() {
    BitBtn1Click(Form1());
}

EMSCRIPTEN_KEEPALIVE void PageBitBtn2Click() {
    BitBtn2Click(Form1());
}

// Home and End on either arrow.
EMSCRIPTEN_KEEPALIVE void PageArrowHome() {
    ShowFirstSolution(Form1());
}

EMSCRIPTEN_KEEPALIVE void PageArrowEnd() {
    ShowLastSolution(Form1());
}

EMSCRIPTEN_KEEPALIVE void PageErrorBoxClose() {
    Form1().ErrorBoxClose();
}
}

int main() {
    Form1();
}
