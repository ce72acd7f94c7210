#include "app/display.h"
#include "app/placement.h"
#include "mainform/mainform.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("Ardoisine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ARDOISINE_APP_ID));
    WatchForMissingDisplay();
    QApplication Application(argc, argv);
    DisplayOpened();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ardoisine.xpm")));

    TForm1 Form1;
    PlaceAsDesigned(Form1);
    Form1.show();
    return QApplication::exec();
}
