#include "tests/form_fixture.h"

#include <QLineEdit>
#include <optional>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// The target entry holds Before, with the cursor at its end, when the user pastes Clipboard
// into it; the entry then holds Entry. With 1, 2 and 3 as the numbers, "Calculer" then finds
// Records records, or, when there is no such number, shows the error box quoting the entry.
struct TPaste {
    std::u16string_view Before;
    std::u16string_view Clipboard;
    std::u16string_view Entry;
    std::optional<Integer> Records;
};

QString Text(std::u16string_view Utf16) {
    return QStringView(Utf16).toString();
}

TEST_F(TFormTest, PastedTextKeepsToThreeCharactersAndIsCalculatedOrQuotedLiterally) {
    const TPaste Cases[] = {
        // Too long: the first three characters are kept.
        {u"", u"600000", u"600", 0},
        {u"", u"0x6abc", u"0x6", 6},
        {u"6", u"0000", u"600", 0},
        // Line breaks and control characters are kept, and refused.
        {u"", u" 6\n", u" 6\n", std::nullopt},
        {u"", u"\r\n6", u"\r\n6", std::nullopt},
        {u"", u"\t6\x01", u"\t6\x01", std::nullopt},
        // An entry holds no NUL, which would end the quoted text early.
        {u"", u"6\0009"sv, u"69", 0},
        // Characters beyond ASCII are refused; a surrogate pair counts two, and one that no
        // longer fits is left out whole.
        {u"", u"\u00E9\u00E8\u00E0\u20AC", u"\u00E9\u00E8\u00E0", std::nullopt},
        {u"", u"\U0001F600", u"\U0001F600", std::nullopt},
        {u"", u"1\U0001F6002", u"1\U0001F600", std::nullopt},
        {u"", u"\U0001F600\U0001F600", u"\U0001F600", std::nullopt},
        {u"", u"66\U0001F600", u"66", 0},
        {u" 6", u"\U0001F600", u" 6", 6},
        {u"", u"e\u0301x", u"e\u0301x", std::nullopt},
        {u"", u"\u05D0\u05D1\u05D2\u05D3", u"\u05D0\u05D1\u05D2", std::nullopt},
        {u"", u"\u0661\u0662\u0663", u"\u0661\u0662\u0663", std::nullopt},
        {u"", u"\uFF16", u"\uFF16", std::nullopt},
        // Markup is quoted as typed, never drawn.
        {u"", u"<b>bold</b>", u"<b>", std::nullopt},
        {u"", u"<i>", u"<i>", std::nullopt},
        {u"", u"&lt;", u"&lt", std::nullopt},
        {u"", u"&amp;", u"&am", std::nullopt},
        {u"", u"<br/>", u"<br", std::nullopt},
        {u"", u"</p>", u"</p", std::nullopt},
    };
    TypeAll({"1", "2", "3", "0", "0", "0", "6"});
    for (const QKeySequence& Keys : QKeySequence::keyBindings(QKeySequence::Paste)) {
        for (const TPaste& Case : Cases) {
            SCOPED_TRACE(Keys.toString().toStdString() + ", \"" + Text(Case.Before).toStdString() +
                         "\" then \"" + Text(Case.Clipboard).toStdString() + '"');
            ShownBoxes.clear();
            Type("Edit7", Text(Case.Before));
            Paste("Edit7", Text(Case.Clipboard), Keys);
            EXPECT_EQ(Control<QLineEdit>("Edit7")->text(), Text(Case.Entry));

            Click("Button1");
            if (Case.Records) {
                EXPECT_EQ(Caption("Label3").toStdString(), CounterText(0, *Case.Records));
                EXPECT_TRUE(ShownBoxes.empty());
            } else {
                EXPECT_EQ(ShownBoxes, std::vector{RefusalBox(Text(Case.Entry))});
            }
        }
    }
}

} // namespace
