#include "app/startup.h"
#include "tests/form_fixture.h"

#include <QColor>
#include <QImage>
#include <QLocale>
#include <QTest>

// The window as the program starts it. The window's tests run in the C locale, so that Qt's
// texts can be French only through the start-up.

namespace {

TEST(Startup, QtsOwnTextsAreFrenchOnASystemThatIsNot) {
    ASSERT_NE(QLocale::system().language(), QLocale::French) << "the test needs another language";
    TStartedWindow Started;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Started.Form1));
    const QStringList EntryMenu = {"Annuler", "Rétablir",  "Couper",           "Copier",
                                   "Coller",  "Supprimer", "Tout sélectionner"};
    const struct {
        const char* Name;
        QStringList Entries;
    } Cases[] = {
        {"Edit1", EntryMenu},
        {"Edit7", EntryMenu},
        {"Label1", {"Copier", "Tout sélectionner"}},
    };
    for (const auto& Case : Cases) {
        auto* Control = Started.Form1.findChild<QWidget*>(QString::fromLatin1(Case.Name));
        ASSERT_NE(Control, nullptr) << Case.Name;
        QMenu& Menu = OpenContextMenu(*Control);
        EXPECT_EQ(EntriesOf(Menu), Case.Entries) << Case.Name;
        Menu.close();
    }
}

TEST(Startup, TheWindowIsTitledArdoisineWithTheProgramsIcon) {
    const TStartedWindow Started;
    EXPECT_EQ(Started.Form1.windowTitle(), "Ardoisine");
    const QImage Icon = Started.Form1.windowIcon().pixmap(32, 32).toImage();
    ASSERT_EQ(Icon.size(), QSize(32, 32)) << "no icon of 32 x 32 pixels";
    // A few chosen pixels of the slate in its wooden frame: outside it, the frame's dark edge,
    // its light and darker wood, the slate and a stroke of chalk.
    const struct {
        QPoint At;
        QColor Colour;
    } Cases[] = {
        {{0, 0}, Qt::transparent},  {{2, 3}, QColor(0x3B2412)}, {{2, 4}, QColor(0xCC8F52)},
        {{3, 5}, QColor(0xA0662B)}, {{5, 9}, QColor(0x2E3B3E)}, {{8, 9}, QColor(0xF2F2EC)},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Icon.pixelColor(Case.At), Case.Colour) << Case.At.x() << ", " << Case.At.y();
    }
}

} // namespace
