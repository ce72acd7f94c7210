#pragma once

#include "form/form.h"
#include "mainform/mainform.h"
#include "tests/shown.h"

#include <QColor>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

// What a modal box showed before the fixture closed it.
struct TShownBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButtons Buttons;
    Qt::TextFormat Format;

    bool operator==(const TShownBox&) const = default;
};

void PrintTo(const TShownBox& Box, std::ostream* Out);
void PrintTo(const QSize& Size, std::ostream* Out);
void PrintTo(const QColor& Colour, std::ostream* Out);
// Quoted, each UTF-16 unit beyond printable ASCII written as \uXXXX, so that a failure shows
// exactly what a text holds.
void PrintTo(const QString& Text, std::ostream* Out);

// The error box of an entry whose Text is not a correct integer.
TShownBox RefusalBox(const QString& Text);

// A menu's entries as they read, without their mnemonics' marks and their shortcuts.
QStringList EntriesOf(const QMenu& Menu);

// Opens the widget's context menu, as a right click in its middle does.
QMenu& OpenContextMenu(QWidget& Widget);

// The seven entries, in the order the user fills them.
inline constexpr std::array<const char*, 7> EntryNames{"Edit1", "Edit2", "Edit3", "Edit4",
                                                       "Edit5", "Edit6", "Edit7"};

// A window as the program opens it, in a process that has calculated nothing yet, driven as a
// user would. Every modal box it raises is recorded and closed, so no test waits for a person.
class TFormTest : public testing::Test {
protected:
    TFormTest();

    template <typename TControl = QWidget> TControl* Control(const char* Name) const {
        auto* Found = Form.findChild<TControl*>(QString::fromLatin1(Name));
        if (Found == nullptr) {
            throw std::logic_error(std::string("the window has no such control: ") + Name);
        }
        return Found;
    }
    QString Caption(const char* LabelName) const;
    TShown Shown() const;

    // Replaces the entry's text the way a user does: select all, then type.
    void Type(const char* EntryName, const QString& Text);
    void TypeAll(const std::array<const char*, 7>& Texts);
    // Puts Text on the clipboard, then presses Keys in the entry, where its cursor is.
    void Paste(const char* EntryName, const QString& Text, const QKeySequence& Keys);
    void Click(const char* ButtonName);
    // Makes the window the active one, as a click on it does, and waits until it is; false if
    // it never becomes active.
    [[nodiscard]] bool Activate();
    QMenu& OpenContextMenu(const char* Name) { return ::OpenContextMenu(*Control(Name)); }

    TForm1 Form;
    std::vector<TShownBox> ShownBoxes;

private:
    void CloseModalBox();

    QTimer BoxCloser;
};
