#pragma once

#include <QEvent>
#include <QObject>

// Installed on a label whose plain text the mouse can select: its context menu offers Copy and
// Select All, as Qt's own text boxes do, in Qt's own words, so that Qt's catalogue translates
// them. Qt 6.4's label offers a context menu only over a link.
class TLabelMenu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};
