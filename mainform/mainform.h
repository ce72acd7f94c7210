#pragma once

#include "form/form.h"
#include "ui_mainform.h"

#include <QWidget>

// The one window. Its controls and their looks come from mainform.ui; what its buttons do comes
// from the shared behaviour, which this class shows through Qt's widgets.
class TForm1 : public QWidget, private Ui::TForm1, private TFormView {
    Q_OBJECT

public:
    explicit TForm1(QWidget* Parent = nullptr);

private:
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormCreate();
    void ShowFirstSolution();
    void ShowLastSolution();

    std::string EntryText(TControl Entry) const override;
    void SetCaption(TControl Label, std::string_view Caption) override;
    void SetWaitCursor(bool Waiting) override;
    void ShowErrorBox(std::string_view Message) override;
    void SelectEntry(TControl Entry) override;

    QLineEdit* Entry(TControl Control) const;
};
