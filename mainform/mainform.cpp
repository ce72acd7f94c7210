#include "mainform/mainform.h"

#include "mainform/enterpresses.h"
#include "mainform/entryvalidator.h"
#include "mainform/handlerguard.h"
#include "mainform/labelmenu.h"
#include "runtime/conversions.h"
#include "search/slots.h"
#include "search/solve.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

Integer Target = 0;
TStringList Solutions;
Integer SolutionIndex = 0;

namespace {

// Label1 starts a new line at each carriage return that ends a step.
QString RecordCaption(std::string_view Record) {
    return QString::fromUtf8(Record).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString CounterCaption() {
    return QString::fromStdString(IntToStr(SolutionIndex + 1) + '/' + IntToStr(Solutions.Count()));
}

Integer EntryValue(const QLineEdit* Entry) {
    return StrToInt(Entry->text().toStdString());
}

} // namespace

TForm1::TForm1(QWidget* Parent) : QWidget(Parent) {
    setupUi(this);
    // The caption's font comes from the form's style sheet, so its size is known only now.
    Label2->adjustSize();

    const auto* WholeCharacters = new TEntryValidator(this);
    for (QLineEdit* Entry : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}) {
        Entry->setValidator(WholeCharacters);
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

    connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
    connect(BitBtn1, &QPushButton::clicked, this, Guarded(this, &TForm1::BitBtn1Click));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded(this, &TForm1::BitBtn2Click));
    FormCreate();
}

void TForm1::FormCreate() {
    Solutions = TStringList();
}

void TForm1::Button1Click() {
    // All seven entries are converted before anything changes, so that a refused entry leaves
    // the last calculation on show and still pageable.
    const std::array<const QLineEdit*, 6> Entries{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    TSlots Slots{};
    for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot) {
        Slots[Slot] = EntryValue(Entries[Slot]);
    }
    const Integer NewTarget = EntryValue(Edit7);

    Solutions.Clear();
    Target = NewTarget;
    // From here the last calculation's records are gone. Should this one fail midway (memory
    // running out), its records would be incomplete: the window goes back to how it opened,
    // rather than show them as if they were all, or a record with another calculation's counter.
    auto ShowNothingOnFailure = qScopeGuard([this] { ShowNothing(); });
    {
        // The search does not let the window repaint: the hourglass is the only sign of work.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto RestoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        Solve(Slots, Target, Solutions);
    }
    SolutionIndex = 0;
    ShowSolution();
    ShowNothingOnFailure.dismiss();
}

void TForm1::BitBtn1Click() {
    if (SolutionIndex <= 0) {
        return;
    }
    --SolutionIndex;
    ShowSolution();
}

void TForm1::BitBtn2Click() {
    if (SolutionIndex >= Solutions.Count() - 1) {
        return;
    }
    ++SolutionIndex;
    ShowSolution();
}

void TForm1::ShowSolution() {
    // Both captions are made before either is shown, so that a failure shows neither.
    const QString Record = Solutions.Count() > 0 ? RecordCaption(Solutions.Get(SolutionIndex))
                                                 : QString::fromUtf8("Pas de bon compte !");
    const QString Counter = CounterCaption();
    Label1->setText(Record);
    Label3->setText(Counter);
}

void TForm1::ShowNothing() {
    Solutions.Clear();
    SolutionIndex = 0;
    Label1->clear();
    Label3->clear();
}
