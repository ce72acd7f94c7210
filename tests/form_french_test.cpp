/*
 * Opens an entry's menu and runs one calculation twice, with Qt's French catalogue and with an
 * empty folder in its place, to check that the menu's language changes and the results do not.
 */
#include "app/qtfrench.h"
#include "tests/form_fixture.h"

#include <QTemporaryDir>
#include <QTranslator>

namespace {

TEST_F(TFormTest, QtsOwnTextsReadInFrenchAndTheWindowWorksWithoutThem) {
    const QTemporaryDir NoCatalogue;
    ASSERT_TRUE(NoCatalogue.isValid());
    const struct {
        const char* Why;
        QString Folder;
        bool Found;
        QStringList EntryMenu;
    } Cases[] = {
        {"Qt's catalogues, as installed (qt6-translations-l10n)",
         QLibraryInfo::path(QLibraryInfo::TranslationsPath),
         true,
         {"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"}},
        {"a folder without them",
         NoCatalogue.path(),
         false,
         {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        // Local to the loop, since a QTranslator takes itself out of the application when
        // destroyed: the second case must not still read the first one's French.
        QTranslator Catalogue;
        EXPECT_EQ(InstallQtFrench(Catalogue, Case.Folder), Case.Found);

        QMenu& Menu = OpenContextMenu("Edit1");
        EXPECT_EQ(EntriesOf(Menu), Case.EntryMenu);
        Menu.close();

        TypeAll({"1", "2", "3", "0", "0", "0", "6"});
        Click("Button1");
        EXPECT_EQ(Caption("Label1"), "1+2=3\n3+3=6\n");
        EXPECT_EQ(Caption("Label3").toStdString(), CounterText(0, 6));
        EXPECT_TRUE(ShownBoxes.empty());
    }
}

} // namespace
