#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Headless unless told otherwise. Set here rather than in the test's environment, because
    // test discovery runs this program before any environment property applies.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    // The name the program gives itself, which titles its error box.
    QApplication::setApplicationName(QStringLiteral("Ardoisine"));
    QApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
