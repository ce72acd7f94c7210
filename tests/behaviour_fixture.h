#pragma once

#include "form/form.h"
#include "tests/shown.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A window that draws nothing: it holds the entries' texts and remembers what the behaviour
// showed, so that the behaviour is tested once, with no toolkit, wherever the suite runs.
class TNullView final : public TFormView {
public:
    TNullView() { Entries.fill("0"); }

    std::string EntryText(TControl Entry) const override;
    void SetCaption(TControl Label, std::string_view Caption) override;
    void SetWaitCursor(bool Waiting) override;
    void ShowErrorBox(std::string_view Message) override;
    void SelectEntry(TControl Entry) override;

    // What the seven entries hold, in the order of EntryControls.
    std::array<std::string, 7> Entries;
    std::string Record;  // Label1's caption
    std::string Counter; // Label3's caption
    bool Waiting = false;
    // How many searches ran under the hourglass.
    int Waits = 0;
    std::vector<std::string> ErrorBoxes;
    std::optional<TControl> Selected;
};

// A window's behaviour as the program opens it, in a process that has calculated nothing yet.
class TBehaviourTest : public testing::Test {
protected:
    TBehaviourTest();

    TShown Shown() const;
    void TypeAll(const std::array<const char*, 7>& Texts);

    TNullView View;
};
