#pragma once

#include <QEvent>
#include <QObject>

// Installed on a button: Enter and Return press it while it has the focus, as Space does. Qt does
// this only for auto-default buttons, which some styles draw with a default button's frame; the
// window's buttons keep their designed look.
class TEnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
