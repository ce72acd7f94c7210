#pragma once

#include "form/layout.h"
#include "runtime/integer.h"
#include "search/recordlist.h"

#include <string>
#include <string_view>

// The window's behaviour, shared by every front-end: what a press of « Calculer » or of an arrow
// does, and what the window then shows. A front-end only reads its entries, shows the captions
// and messages it is given and sets the cursor, through a TFormView of its own; tests use one
// that draws nothing.

// The window's state, alive from its creation to the end of the process: the number to reach,
// the records of the last calculation in the order they were found, and the position of the
// record on show. The search shares none of it: each calculation hands it the target and the
// list to append to.
extern Integer Target;
extern TRecordList Solutions;
extern Integer SolutionIndex;

// What a window does for the behaviour. Texts are UTF-8.
class TFormView {
public:
    // The text of one of EntryControls, as typed.
    virtual std::string EntryText(TControl Entry) const = 0;
    // Sets Label1's or Label3's caption. Label1's lines each end with a line feed.
    virtual void SetCaption(TControl Label, std::string_view Caption) = 0;
    // The hourglass while a search runs, which lets the window neither repaint nor react.
    virtual void SetWaitCursor(bool Waiting) = 0;
    // Shows Message, closing full stop included, in the platform's modal error box: stop icon,
    // OK button, titled « Ardoisine ». The message may quote what the user typed: plain text.
    virtual void ShowErrorBox(std::string_view Message) = 0;
    // Gives the entry the focus with its whole text selected, so that typing replaces it.
    virtual void SelectEntry(TControl Entry) = 0;

protected:
    ~TFormView() = default;
};

// The handlers. Each runs to its end or shows in the error box why it stopped; none lets an
// exception out, so a front-end calls them straight from its events.
void FormCreate(TFormView& View);
void Button1Click(TFormView& View);
void BitBtn1Click(TFormView& View);
void BitBtn2Click(TFormView& View);
// Home and End on an arrow: the first and the last record, where an arrow would take many presses.
void ShowFirstSolution(TFormView& View);
void ShowLastSolution(TFormView& View);

// The counter's text for the record at Index (from 0) among Count records: « 3/17 ».
std::string CounterText(Integer Index, Integer Count);

// The most records one search finds among all the entries the window accepts (six -1 and the
// target 3, found by the benchmark's scan): the counter's longest text is the last of them, which
// each window must show whole.
inline constexpr Integer MostRecords = 175873;
