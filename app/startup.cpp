/*
 * Names the program, then builds, places and shows its window.
 */
#include "app/startup.h"

#include "app/placement.h"
#include "app/qtfrench.h"

#include <QApplication>
#include <QIcon>

void NameProgram() {
    QApplication::setApplicationName(QStringLiteral("Ardoisine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ARDOISINE_APP_ID));
}

TStartedWindow::TStartedWindow() {
    InstallQtFrench(QtFrench);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ardoisine.xpm")));
    // Before show, so that the frame filter catches the window's first moves and resizes.
    PlaceAsDesigned(Form1);
    Form1.show();
}
