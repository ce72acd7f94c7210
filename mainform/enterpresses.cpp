#include "mainform/enterpresses.h"

#include <QAbstractButton>
#include <QKeyEvent>

bool TEnterPresses::eventFilter(QObject* Watched, QEvent* Event) {
    auto* Button = qobject_cast<QAbstractButton*>(Watched);
    if (Button == nullptr || Event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* Key = static_cast<const QKeyEvent*>(Event);
    if (Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter) {
        return false;
    }
    // Held down, the key presses once, as Space does.
    if (!Key->isAutoRepeat()) {
        Button->click();
    }
    return true;
}
