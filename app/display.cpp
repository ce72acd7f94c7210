#include "app/display.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

struct THeldMessage {
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

QtMessageHandler PreviousHandler = nullptr;
QList<THeldMessage> HeldBack;

void HoldBack(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
    if (Type == QtFatalMsg) {
        // The toolkit aborts as soon as this returns, halfway through building the application
        // object: leave at once, running nothing that might lean on it.
        std::fputs("Ardoisine : aucun écran où ouvrir la fenêtre (DISPLAY ou WAYLAND_DISPLAY).\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    HeldBack.append({Type, QByteArray(Context.category), Text});
}

} // namespace

void WatchForMissingDisplay() {
    PreviousHandler = qInstallMessageHandler(HoldBack);
}

void DisplayOpened() {
    qInstallMessageHandler(PreviousHandler);
    for (const THeldMessage& Held : HeldBack) {
        const QMessageLogContext Context(nullptr, 0, nullptr, Held.Category.constData());
        PreviousHandler(Held.Type, Context, Held.Text);
    }
    HeldBack.clear();
}
