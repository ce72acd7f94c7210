#pragma once

#include <QString>
#include <QWidget>
#include <exception>

// Shows Message, with a closing full stop, in the application's modal error box over Window:
// stop icon, OK button, titled with the application's name. The message is plain text, never
// read as markup, since it may quote what the user typed.
void ShowErrorBox(QWidget* Window, const QString& Message);

// What the error box says of Error: the run-time layer's own message, or, for a failure that
// layer did not foresee, what happened in French words, never the name of a C++ type.
QString ErrorMessage(const std::exception_ptr& Error);

// A slot that runs Form's Handler and shows in the error box any exception it lets out: an
// exception must never cross Qt's event loop, and the program carries on after the box.
template <typename TForm> auto Guarded(TForm* Form, void (TForm::*Handler)()) {
    return [Form, Handler] {
        try {
            (Form->*Handler)();
        } catch (...) {
            ShowErrorBox(Form, ErrorMessage(std::current_exception()));
        }
    };
}
