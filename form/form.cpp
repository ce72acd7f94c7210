#include "form/form.h"

#include "form/errormessage.h"
#include "runtime/conversions.h"
#include "runtime/errors.h"
#include "search/slots.h"
#include "search/solve.h"

#include <cstddef>
#include <exception>

Integer Target = 0;
TRecordList Solutions;
Integer SolutionIndex = 0;

namespace {

constexpr std::string_view NoRecord = "Pas de bon compte !";

// A calculation stopped at an entry that is not a number, once the user has been told.
struct TRefusedEntry {};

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

// The entry's number. A refused entry is said in the error box, and then selected so that the
// user can type over it at once; the calculation stops there.
Integer EntryValue(TFormView& View, TControl Entry) {
    try {
        return StrToInt(View.EntryText(Entry));
    } catch (const TConvertError& Refusal) {
        View.ShowErrorBox(std::string(Refusal.what()) + '.');
        View.SelectEntry(Entry);
        throw TRefusedEntry();
    }
}

void Calculate(TFormView& View) {
    // All seven entries are converted before anything changes, so that a refused entry leaves
    // the last calculation on show and still pageable.
    TSlots Slots{};
    for (std::size_t Slot = 0; Slot < Slots.size(); ++Slot) {
        Slots[Slot] = EntryValue(View, EntryControls[Slot]);
    }
    const Integer NewTarget = EntryValue(View, TControl::Edit7);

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
    } catch (const TRefusedEntry&) {
        // Said already, where the entry is known.
    } catch (...) {
        View.ShowErrorBox(ErrorMessage(std::current_exception()) + '.');
    }
}

} // namespace

std::string CounterText(Integer Index, Integer Count) {
    return IntToStr(Index + 1) + '/' + IntToStr(Count);
}

void FormCreate(TFormView& View) {
    Guarded(View, [] { Solutions.Release(); });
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

void ShowFirstSolution(TFormView& View) {
    Guarded(View, [&View] {
        if (SolutionIndex <= 0) {
            return;
        }
        SolutionIndex = 0;
        ShowSolution(View);
    });
}

void ShowLastSolution(TFormView& View) {
    Guarded(View, [&View] {
        if (SolutionIndex >= Solutions.Count() - 1) {
            return;
        }
        SolutionIndex = Solutions.Count() - 1;
        ShowSolution(View);
    });
}
