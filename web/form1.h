#pragma once

#include "form/form.h"

#include <optional>

// The one window as a page: its controls are elements that the page's script creates as the
// layout table says; what they show comes from the shared handlers. The element of each control
// has the control's name as its id.
class TForm1 final : public TFormView {
public:
    // Lays the window out in the page, shows it and gives the first entry the focus.
    TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    std::string EntryText(TControl Entry) const override;
    void SetCaption(TControl Label, std::string_view Caption) override;
    void SetWaitCursor(bool Waiting) override;
    void ShowErrorBox(std::string_view Message) override;
    void SelectEntry(TControl Entry) override;

    // The error box was closed, with OK or Escape.
    void ErrorBoxClose();

private:
    // A page's modal box does not hold up the script that opens it: the entry to select once the
    // box has closed waits here, since nothing outside the box can take the focus until then.
    bool ErrorBoxOpen = false;
    std::optional<TControl> EntryAfterBox;
};
