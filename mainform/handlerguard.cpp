#include "mainform/handlerguard.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* Window, const QString& Message) {
    QMessageBox Box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    Message + QLatin1Char('.'), QMessageBox::Ok, Window);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}
