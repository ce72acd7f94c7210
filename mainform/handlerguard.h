#pragma once

#include <QString>
#include <QWidget>
#include <exception>

// Shows Message, with a closing full stop, in the application's modal error box over Window:
// stop icon, OK button, titled with the application's name. The message is plain text, never
// read as markup, since it may quote what the user typed.
void ShowErrorBox(QWidget* Window, const QString& Message);

// A slot that runs Form's Handler and shows in the error box any exception it lets out: an
// exception must never cross Qt's event loop, and the program carries on after the box.
template <typename TForm> auto Guarded(TForm* Form, void (TForm::*Handler)()) {
    return [Form, Handler] {
        try {
            (Form->*Handler)();
        } catch (const std::exception& Error) {
            ShowErrorBox(Form, QString::fromUtf8(Error.what()));
        }
    };
}
