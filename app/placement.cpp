#include "app/placement.h"

#include "form/layout.h"

#include <QEvent>

namespace {

// On X11 the window manager frames the window only after it is shown, and Qt learns the frame
// with the move that follows; on Wayland Qt draws the frame itself as it shows the window. Fit
// the client area to the frame then, once.
class TFrameFitter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Move || Event->type() == QEvent::Resize) {
            auto* Window = static_cast<QWidget*>(Watched);
            const QSize Frame = Window->frameGeometry().size() - Window->size();
            if (!Frame.isNull()) {
                Window->removeEventFilter(this);
                deleteLater();
                Window->resize(FittedClientSize(Frame));
            }
        }
        return false;
    }
};

} // namespace

void PlaceAsDesigned(QWidget& Window) {
    const TRect& Outer = WindowLayout.Outer;
    Window.move(Outer.Left, Outer.Top);
    Window.installEventFilter(new TFrameFitter(&Window));
}

QSize FittedClientSize(QSize Frame) {
    const QSize Outer(WindowLayout.Outer.Width, WindowLayout.Outer.Height);
    return (Outer - Frame).expandedTo(QSize(WindowLayout.ClientWidth, WindowLayout.ClientHeight));
}
