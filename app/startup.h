#pragma once

#include "mainform/mainform.h"

#include <QTranslator>

// The program's start, in two halves around the application object's creation, so that the
// window's tests start the window exactly as the program does.

// Names the program as the desktop knows it. Called before the application object exists, so
// that the first window already carries the names: on Wayland the app id, by which the dock
// matches the window to its menu entry and icon, is fixed as the window's surface is made.
void NameProgram();

// The window as the program opens it: Qt's own texts in French, the program's icon, placed
// where designed and shown. Lives as long as the window.
class TStartedWindow {
public:
    TStartedWindow();

    TForm1 Form1;

private:
    QTranslator QtFrench;
};
