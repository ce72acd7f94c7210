#include "mainform/mainform.h"

#include "mainform/arrowicon.h"
#include "mainform/captionfit.h"
#include "mainform/enterpresses.h"
#include "mainform/entryvalidator.h"
#include "mainform/errorbox.h"
#include "mainform/labelmenu.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QString>
#include <QStyleHints>

namespace {

QString FromUtf8(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Held down, with the mouse, Space or Enter, an arrow pages on by itself: once the press has
// lasted as long as the platform takes to call it held, then at the rate its keys repeat.
void RepeatWhileHeld(QAbstractButton& Arrow) {
    const QStyleHints* Hints = QGuiApplication::styleHints();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const qreal RepeatsPerSecond = Hints->keyboardAutoRepeatRateF();
#else
    const qreal RepeatsPerSecond = Hints->keyboardAutoRepeatRate();
#endif
    Arrow.setAutoRepeat(true);
    Arrow.setAutoRepeatDelay(Hints->mousePressAndHoldInterval());
    Arrow.setAutoRepeatInterval(qRound(1000 / RepeatsPerSecond));
}

} // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
    setupUi(this);
    // The caption's font comes from the form's style sheet, so its size is known only now.
    Label2->adjustSize();
    BitBtn1->setIcon(ArrowIcon(LeftArrowGlyph));
    BitBtn2->setIcon(ArrowIcon(RightArrowGlyph));

    const auto* WholeCharacters = new TEntryValidator(this);
    for (const TControl Control : EntryControls) {
        Entry(Control)->setValidator(WholeCharacters);
    }
    // The first entry has the focus as the window opens: typing replaces its 0, as in an entry
    // reached with Tab.
    Edit1->selectAll();

    auto* EnterPresses = new TEnterPresses(this);
    for (QPushButton* Button : {Button1, BitBtn1, BitBtn2}) {
        Button->installEventFilter(EnterPresses);
    }
    // The chain on show can be selected with the mouse (the form says so) and copied.
    Label1->installEventFilter(new TLabelMenu(this));

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    // Through a long list an arrow would take thousands of presses: with either arrow focused,
    // Home and End reach its ends.
    for (QPushButton* Arrow : {BitBtn1, BitBtn2}) {
        RepeatWhileHeld(*Arrow);
        new QShortcut(QKeySequence(Qt::Key_Home), Arrow, this, &TForm1::ShowFirstSolution,
                      Qt::WidgetShortcut);
        new QShortcut(QKeySequence(Qt::Key_End), Arrow, this, &TForm1::ShowLastSolution,
                      Qt::WidgetShortcut);
    }
    FormCreate();
}

void TForm1::FormCreate() {
    ::FormCreate(*this);
}

void TForm1::Button1Click() {
    ::Button1Click(*this);
}

void TForm1::BitBtn1Click() {
    ::BitBtn1Click(*this);
}

void TForm1::BitBtn2Click() {
    ::BitBtn2Click(*this);
}

void TForm1::ShowFirstSolution() {
    ::ShowFirstSolution(*this);
}

void TForm1::ShowLastSolution() {
    ::ShowLastSolution(*this);
}

QLineEdit* TForm1::Entry(TControl Control) const {
    return findChild<QLineEdit*>(FromUtf8(LayoutOf(Control).Name));
}

std::string TForm1::EntryText(TControl Control) const {
    return Entry(Control)->text().toStdString();
}

void TForm1::SetCaption(TControl Control, std::string_view Caption) {
    if (Control == TControl::Label1) {
        Label1->setText(FromUtf8(Caption));
        return;
    }
    // Our face is wider than the one the window was designed with: a counter of six digits each
    // side is drawn a size smaller rather than lose its last digit.
    Label3->setText(FromUtf8(Caption));
    FitCaptionFont(*Label3, LayoutOf(TControl::Label3).FontPixels);
}

void TForm1::SetWaitCursor(bool Waiting) {
    if (Waiting) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void TForm1::ShowErrorBox(std::string_view Message) {
    ::ShowErrorBox(this, FromUtf8(Message));
}

void TForm1::SelectEntry(TControl Control) {
    QLineEdit* Refused = Entry(Control);
    Refused->setFocus(Qt::OtherFocusReason);
    Refused->selectAll();
}
