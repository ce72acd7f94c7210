#include "app/startup.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Headless unless told otherwise. Set here rather than in the test's environment, because
    // test discovery runs this program before any environment property applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    // The names the program gives itself: its name titles its error box.
    NameProgram();
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
