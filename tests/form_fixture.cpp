/*
 * Opens the real window and acts on it with synthetic key, mouse and context menu events, so that
 * tests go through the same handlers as a user's input. Controls are found by object name, and
 * results are read back from the labels and from state shared by the whole process. A repeating
 * timer closes modal boxes while the click that raised them is still waiting, and stores what
 * message boxes showed. The PrintTo overloads let a failed comparison print its values readably.
 */
#include "tests/form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <ostream>

void PrintTo(const TShownBox& Box, std::ostream* Out) {
    *Out << '{';
    PrintTo(Box.Title, Out);
    *Out << " | ";
    PrintTo(Box.Text, Out);
    *Out << " | icon " << Box.Icon << " | buttons " << Box.Buttons.toInt() << " | format "
         << Box.Format << '}';
}

void PrintTo(const QSize& Size, std::ostream* Out) {
    *Out << Size.width() << " x " << Size.height();
}

void PrintTo(const QColor& Colour, std::ostream* Out) {
    *Out << "rgba(" << Colour.red() << ", " << Colour.green() << ", " << Colour.blue() << ", "
         << Colour.alpha() << ')';
}

void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"';
    for (const QChar Unit : Text) {
        if (Unit.unicode() >= 0x20 && Unit.unicode() < 0x7F) {
            *Out << static_cast<char>(Unit.unicode());
        } else {
            *Out << QStringLiteral("\\u%1")
                        .arg(Unit.unicode(), 4, 16, QLatin1Char('0'))
                        .toStdString();
        }
    }
    *Out << '"';
}

QStringList EntriesOf(const QMenu& Menu) {
    QStringList Entries;
    for (const QAction* Action : Menu.actions()) {
        if (!Action->isSeparator()) {
            // Qt writes a shortcut after a tab, so &Copy, tab, Ctrl+C is first cut to &Copy and
            // then reads Copy.
            Entries << Action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
    }
    return Entries;
}

QMenu& OpenContextMenu(QWidget& Widget) {
    const QPoint Middle = Widget.rect().center();
    QContextMenuEvent Event(QContextMenuEvent::Mouse, Middle, Widget.mapToGlobal(Middle));
    QApplication::sendEvent(&Widget, &Event);
    // sendEvent returns once the event is handled, so a menu that opened is already the active
    // popup.
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (Menu == nullptr) {
        throw std::logic_error("no context menu opened on " + Widget.objectName().toStdString());
    }
    return *Menu;
}

TShownBox RefusalBox(const QString& Text) {
    return {QStringLiteral("Ardoisine"), QString::fromStdString(RefusalMessage(Text.toStdString())),
            QMessageBox::Critical, QMessageBox::Ok, Qt::PlainText};
}

TFormTest::TFormTest() {
    // The window's state lives as long as the process; start each test as a freshly started
    // program would.
    Target = 0;
    SolutionIndex = 0;

    // A modal box runs its own event loop inside the click that raised it; the timer fires in that
    // loop, which is what lets Click return.
    QObject::connect(&BoxCloser, &QTimer::timeout, &BoxCloser, [this] { CloseModalBox(); });
    BoxCloser.start(10);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
        ADD_FAILURE() << "the window never showed";
    }
}

QString TFormTest::Caption(const char* LabelName) const {
    return Control<QLabel>(LabelName)->text();
}

TShown TFormTest::Shown() const {
    return {Caption("Label1").toStdString(), Caption("Label3").toStdString(), SolutionIndex,
            Solutions.Count(), Target};
}

void TFormTest::Type(const char* EntryName, const QString& Text) {
    auto* Entry = Control<QLineEdit>(EntryName);
    QTest::keyClick(Entry, Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selection, but an empty text types nothing, so the selected text has to
    // be deleted by a key.
    if (Text.isEmpty()) {
        QTest::keyClick(Entry, Qt::Key_Backspace);
    }
    // Key by key with its text, since QTest's own typing knows only ASCII; a key gives a whole
    // character, both halves of a surrogate pair at once. A letter's key code is its capital's,
    // as on a keyboard.
    for (const char32_t Character : Text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, Entry, Qt::Key(QChar::toUpper(Character)),
                            QString::fromUcs4(&Character, 1), Qt::NoModifier);
    }
}

void TFormTest::TypeAll(const std::array<const char*, 7>& Texts) {
    for (std::size_t Index = 0; Index < EntryNames.size(); ++Index) {
        Type(EntryNames[Index], QString::fromUtf8(Texts[Index]));
    }
}

void TFormTest::Paste(const char* EntryName, const QString& Text, const QKeySequence& Keys) {
    QGuiApplication::clipboard()->setText(Text);
    QTest::keySequence(Control(EntryName), Keys);
}

void TFormTest::Click(const char* ButtonName) {
    QTest::mouseClick(Control<QAbstractButton>(ButtonName), Qt::LeftButton);
}

bool TFormTest::Activate() {
    Form.activateWindow();
    return QTest::qWaitForWindowActive(&Form);
}

void TFormTest::CloseModalBox() {
    QWidget* Modal = QApplication::activeModalWidget();
    auto* Box = qobject_cast<QMessageBox*>(Modal);
    // With no modal window there is nothing to do; one that is not a message box is closed but
    // leaves no entry in ShownBoxes.
    if (Box == nullptr) {
        if (Modal != nullptr) {
            Modal->close();
        }
        return;
    }
    ShownBoxes.push_back(
        {Box->windowTitle(), Box->text(), Box->icon(), Box->standardButtons(), Box->textFormat()});
    if (QAbstractButton* Ok = Box->button(QMessageBox::Ok)) {
        Ok->click();
    } else {
        // A box without an OK button is ended directly, for otherwise its loop would run on.
        Box->done(0);
    }
}
