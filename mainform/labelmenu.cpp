#include "mainform/labelmenu.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

namespace {

// An entry as Qt's text boxes word it: Qt's text, then the key that does the same.
QString EntryText(const char* QtText, QKeySequence::StandardKey Key) {
    return QCoreApplication::translate("QWidgetTextControl", QtText) + QLatin1Char('\t') +
           QKeySequence(Key).toString(QKeySequence::NativeText);
}

// The selection, one line of the label to a line, each ended by a line feed as in the label's
// text rather than by the paragraph separator that a selection holds.
void CopySelection(const QLabel& Label) {
    QGuiApplication::clipboard()->setText(
        Label.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

} // namespace

bool TLabelMenu::eventFilter(QObject* Watched, QEvent* Event) {
    auto* Label = qobject_cast<QLabel*>(Watched);
    if (Label == nullptr || Event->type() != QEvent::ContextMenu) {
        return false;
    }
    auto* Menu = new QMenu(Label);
    Menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* Copy = Menu->addAction(QIcon::fromTheme(QStringLiteral("edit-copy")),
                                    EntryText("&Copy", QKeySequence::Copy), Label,
                                    [Label] { CopySelection(*Label); });
    Copy->setEnabled(Label->hasSelectedText());
    Menu->addSeparator();
    QAction* SelectAll = Menu->addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")),
                                         EntryText("Select All", QKeySequence::SelectAll), Label,
                                         [Label] { Label->setSelection(0, Label->text().size()); });
    SelectAll->setEnabled(!Label->text().isEmpty());
    Menu->popup(static_cast<const QContextMenuEvent*>(Event)->globalPos());
    return true;
}
