/*
 * Lets the behaviour tests run without a real window: the form's handlers read the entries from
 * TNullView and leave captions, error boxes and the selection in it. Shown joins the two captions
 * to the process-wide index, list and target, so that one comparison covers them all.
 */
#include "tests/behaviour_fixture.h"

#include "tests/scarce_memory.h"

#include <algorithm>
#include <iterator>

std::string TNullView::EntryText(TControl Entry) const {
    // A control that is not an entry gives the end position, and at() then throws.
    const auto* Place = std::find(EntryControls.begin(), EntryControls.end(), Entry);
    return Entries.at(static_cast<std::size_t>(std::distance(EntryControls.begin(), Place)));
}

void TNullView::SetCaption(TControl Label, std::string_view Caption) {
    (Label == TControl::Label1 ? Record : Counter) = Caption;
}

void TNullView::SetWaitCursor(bool NowWaiting) {
    Waiting = NowWaiting;
    // Counts only the switches to waiting, so one search adds 1, not 2.
    Waits += NowWaiting ? 1 : 0;
    MarkSearchRunning(NowWaiting);
}

void TNullView::ShowErrorBox(std::string_view Message) {
    ErrorBoxes.emplace_back(Message);
}

void TNullView::SelectEntry(TControl Entry) {
    Selected = Entry;
}

TBehaviourTest::TBehaviourTest() {
    // The window's state lives as long as the process; start each test as a freshly started
    // program would.
    Target = 0;
    SolutionIndex = 0;
    FormCreate(View);
}

TShown TBehaviourTest::Shown() const {
    return {View.Record, View.Counter, SolutionIndex, Solutions.Count(), Target};
}

void TBehaviourTest::TypeAll(const std::array<const char*, 7>& Texts) {
    std::copy(Texts.begin(), Texts.end(), View.Entries.begin());
}
