/*
 * Opens the window and runs it unless the command line already settled the exit status.
 */
#include "app/commandline.h"
#include "app/display.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto Answered = AnswerCommandLine(argc, argv)) {
        return *Answered;
    }
    NameProgram();
    WatchForMissingDisplay();
    QApplication Application(argc, argv);
    DisplayOpened();
    // Declared after Application, so destroyed before it.
    const TStartedWindow Started;
    return QApplication::exec();
}
