#pragma once

#include "runtime/integer.h"
#include "runtime/stringlist.h"
#include "ui_mainform.h"

#include <QWidget>

// The window's state, alive from its creation to the end of the process: the number to reach,
// the records of the last calculation in the order they were found, and the position of the
// record on show. The search shares none of it: each calculation hands it the target and the list
// to append to.
extern Integer Target;
extern TStringList Solutions;
extern Integer SolutionIndex;

// The one window. Its controls and their looks come from mainform.ui; this class adds only the
// handlers of its creation and of its three buttons.
class TForm1 : public QWidget, private Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* Parent = nullptr);

private:
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormCreate();

    // Shows the record at SolutionIndex, or that there is none, and the counter.
    void ShowSolution();
    // Shows no record and no counter, as the window opens.
    void ShowNothing();
};
