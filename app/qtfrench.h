#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

// Qt's own texts (an entry's context menu, the error box's button) in French whatever the
// system's language, since every other word of the program is French. Loads Qt's French catalogue
// from Folder into Catalogue and installs it in the application; the caller keeps Catalogue as
// long as the texts are needed. Without the catalogue Qt's texts stay English and nothing else
// changes. Says whether it was found.
bool InstallQtFrench(QTranslator& Catalogue,
                     const QString& Folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
