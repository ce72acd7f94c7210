/*
 * Checks through typed entries and clicks that the window's buttons recalculate, page and refuse
 * as expected, comparing labels, index, count and target in one TShown and reading the boxes the
 * fixture has closed from ShownBoxes.
 */
#include "tests/form_fixture.h"

#include <QGuiApplication>
#include <QLineEdit>

namespace {

constexpr std::array<const char*, 7> OneTwoThreeToSix{"1", "2", "3", "0", "0", "0", "6"};

// The behaviour itself is tested without a toolkit; these hold the Qt window's wiring to it.

TEST_F(TFormTest, ButtonsRunTheBehaviourAndItsLabelsShowWhatItSays) {
    TypeAll(OneTwoThreeToSix);
    Click("Button1");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    EXPECT_EQ(Shown(), (TShown{"1+2=3\n3+3=6\n", CounterText(0, 6), 0, 6, 6}));
    Click("BitBtn2");
    EXPECT_EQ(Shown(), (TShown{"1*2=2\n2*3=6\n", CounterText(1, 6), 1, 6, 6}));
    Click("BitBtn1");
    EXPECT_EQ(Shown(), (TShown{"1+2=3\n3+3=6\n", CounterText(0, 6), 0, 6, 6}));
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TFormTest, RefusedEntryShowsTheErrorBoxThenHasTheFocusWithItsTextSelected) {
    ASSERT_TRUE(Activate());
    TypeAll(OneTwoThreeToSix);
    Click("Button1");
    Type("Edit4", "<b>");
    Click("Button1");

    EXPECT_EQ(ShownBoxes, std::vector{RefusalBox("<b>")});
    const auto* Refused = Control<QLineEdit>("Edit4");
    EXPECT_EQ(Form.focusWidget(), Refused);
    EXPECT_EQ(Refused->selectedText(), "<b>");
    // A refused entry leaves the earlier calculation whole: both labels, index 0, count 6 and
    // target 6 stay as the first click on Button1 set them.
    EXPECT_EQ(Shown(), (TShown{"1+2=3\n3+3=6\n", CounterText(0, 6), 0, 6, 6}));
}

} // namespace
