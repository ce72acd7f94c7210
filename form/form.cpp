#include "form/form.h"

#include "form/errormessage.h"
#include "runtime/conversions.h"
#include "search/slots.h"
#include "search/solve.h"

#include <cstddef>
#include <exception>

Integer Target = 0;
TStringList Solutions;
Integer SolutionIndex = 0;

namespace {

constexpr std::string_view NoRecord = "Pas de bon compte !";

// Label1 starts a new line at each carriage return that ends a step.
std::string RecordCaption(std::string_view Record) {
    std::string Caption(Record);
    for (char& Character : Caption) {
        if (Character == '\r') {
            Character = '\n';
        }
    }
    return Caption;
}

// Shows the record at SolutionIndex, or that there is none, and the counter. Both captions are
// made before either is shown, so that a failure shows neither.
void ShowSolution(TFormView& View) {
    const std::string Record =
        Solutions.Count() > 0 ? RecordCaption(Solutions.Get(SolutionIndex)) : std::string(NoRecord);
    const std::string Counter = CounterText(SolutionIndex, Solutions.Count());
    View.SetCaption(TControl::Label1, Record);
    View.SetCaption(TControl::Label3, Counter);
}

// Shows no record and no counter, as the window opens.
void ShowNothing(TFormView& View) {
    Solutions.Clear();
    SolutionIndex = 0;
    View.SetCaption(TControl::Label1, "");
    View.SetCaption(TControl::Label3, "");
}

// The cursor goes back to the default however the search ends.
class TWaitCursor {
public:
    explicit TWaitCursor(TFormView& View) : View(View) { View.SetWaitCursor(true); }
    ~TWaitCursor() { View.SetWaitCursor(false); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    TFormView& View;
};

void Calculate(TFormView& View) {
    // All seven entries are converted before anything changes, so that a refused entry leaves
    // the last calculation on show and still pageable.
    TSlots Slots{};
    for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot) {
        Slots[Slot] = StrToInt(View.EntryText(EntryControls[Slot]));
    }
    const Integer NewTarget = StrToInt(View.EntryText(TControl::Edit7));

    Solutions.Clear();
    Target = NewTarget;
    try {
        const TWaitCursor Waiting(View);
        Solve(Slots, Target, Solutions);
    } catch (...) {
        // The last calculation's records are gone, and this one's would be incomplete: the
        // window goes back to how it opened rather than show them as if they were all.
        ShowNothing(View);
        throw;
    }
    SolutionIndex = 0;
    ShowSolution(View);
}

// Runs one handler's work; whatever stops it is said in the error box, and the program carries
// on with the state the work had reached.
template <typename TWork> void Guarded(TFormView& View, TWork Work) {
    try {
        Work();
    } catch (...) {
        View.ShowErrorBox(ErrorMessage(std::current_exception()) + '.');
    }
}

} // namespace

std::string CounterText(Integer Index, Integer Count) {
    return IntToStr(Index + 1) + '/' + IntToStr(Count);
}

void FormCreate(TFormView& View) {
    Guarded(View, [] { Solutions = TStringList(); });
}

void Button1Click(TFormView& View) {
    Guarded(View, [&View] { Calculate(View); });
}

void BitBtn1Click(TFormView& View) {
    Guarded(View, [&View] {
        if (SolutionIndex <= 0) {
            return;
        }
        --SolutionIndex;
        ShowSolution(View);
    });
}

void BitBtn2Click(TFormView& View) {
    Guarded(View, [&View] {
        if (SolutionIndex >= Solutions.Count() - 1) {
            return;
        }
        ++SolutionIndex;
        ShowSolution(View);
    });
}
