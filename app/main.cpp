#include "app/commandline.h"
#include "app/display.h"
#include "app/placement.h"
#include "app/qtfrench.h"
#include "mainform/mainform.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

int main(int argc, char* argv[]) {
    if (const auto Answered = AnswerCommandLine(argc, argv)) {
        return *Answered;
    }
    QApplication::setApplicationName(QStringLiteral("Ardoisine"));
    QGuiApplication::setDesktopFileName(QStringLiteral(ARDOISINE_APP_ID));
    WatchForMissingDisplay();
    QApplication Application(argc, argv);
    DisplayOpened();
    QTranslator QtFrench;
    InstallQtFrench(QtFrench);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/ardoisine.xpm")));

    TForm1 Form1;
    PlaceAsDesigned(Form1);
    Form1.show();
    return QApplication::exec();
}
