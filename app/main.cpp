#include "app/display.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    NameProgram();
    WatchForMissingDisplay();
    QApplication Application(argc, argv);
    DisplayOpened();
    const TStartedWindow Started;
    return QApplication::exec();
}
