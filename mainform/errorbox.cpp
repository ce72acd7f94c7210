/*
 * Builds a critical message box on the stack and blocks in exec until it closes.
 */
#include "mainform/errorbox.h"

#include <QGuiApplication>
#include <QMessageBox>

void ShowErrorBox(QWidget* Window, const QString& Message) {
    QMessageBox Box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), Message,
                    QMessageBox::Ok, Window);
    Box.setTextFormat(Qt::PlainText);
    Box.exec();
}
