#include "app/qtfrench.h"

#include <QCoreApplication>

bool InstallQtFrench(QTranslator& Catalogue, const QString& Folder) {
    // The widgets' texts are in the catalogue of Qt's base module.
    return Catalogue.load(QStringLiteral("qtbase_fr"), Folder) &&
           QCoreApplication::installTranslator(&Catalogue);
}
