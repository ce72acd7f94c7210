#pragma once

#include <QString>
#include <QWidget>

// Shows Message in the application's modal error box over Window: stop icon, OK button, titled
// with the application's name. The message is plain text, never read as markup, since it may
// quote what the user typed.
void ShowErrorBox(QWidget* Window, const QString& Message);
