#include "app/placement.h"

#include <QEvent>

namespace {

constexpr QPoint DesignedPlace(266, 158);
constexpr QSize DesignedOuterSize(315, 383);

// On X11 the window manager frames the window only after it is shown, and Qt learns the frame
// with the move that follows: fit the client area inside the designed outer size then, once.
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
                Window->resize(DesignedOuterSize - Frame);
            }
        }
        return false;
    }
};

} // namespace

void PlaceAsDesigned(QWidget& Window) {
    Window.move(DesignedPlace);
    Window.installEventFilter(new TFrameFitter(&Window));
}
