#include "mainform/enterpresses.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>

bool TEnterPresses::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::KeyPress && Event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto* Key = static_cast<const QKeyEvent*>(Event);
    if (Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter) {
        return false;
    }
    // The button is given Space in its place, so that both keys press it alike: down while
    // held, clicked on release, and repeating as the button does while held.
    QKeyEvent AsSpace(Key->type(), Qt::Key_Space, Key->modifiers(), QStringLiteral(" "),
                      Key->isAutoRepeat(), Key->count());
    QCoreApplication::sendEvent(Watched, &AsSpace);
    return true;
}
