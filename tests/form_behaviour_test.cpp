#include "tests/form_fixture.h"

#include <QGuiApplication>

namespace {

constexpr std::array<const char*, 7> OneTwoThreeToSix{"1", "2", "3", "0", "0", "0", "6"};

// One click of a user's session, then what the record label and the counter read.
struct TClick {
    const char* Button;
    const char* Record;
    const char* Counter;
};

TEST_F(TFormTest, ArrowsWalkTheLastCalculationsRecordsWithoutWrapping) {
    TypeAll(OneTwoThreeToSix);
    Click("Button1");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    // Typing without "Calculer" is not calculated: the arrows still walk these six records.
    TypeAll({"9", "9", "9", "9", "9", "9", "1"});

    const TClick Walk[] = {
        {"BitBtn1", "1+2=3\n3+3=6\n", "1/6"}, {"BitBtn2", "1*2=2\n2*3=6\n", "2/6"},
        {"BitBtn2", "1+3=4\n4+2=6\n", "3/6"}, {"BitBtn2", "1*3=3\n3*2=6\n", "4/6"},
        {"BitBtn2", "2+3=5\n1+5=6\n", "5/6"}, {"BitBtn2", "2*3=6\n", "6/6"},
        {"BitBtn2", "2*3=6\n", "6/6"},        {"BitBtn1", "2+3=5\n1+5=6\n", "5/6"},
        {"BitBtn1", "1*3=3\n3*2=6\n", "4/6"}, {"BitBtn1", "1+3=4\n4+2=6\n", "3/6"},
        {"BitBtn1", "1*2=2\n2*3=6\n", "2/6"}, {"BitBtn1", "1+2=3\n3+3=6\n", "1/6"},
        {"BitBtn1", "1+2=3\n3+3=6\n", "1/6"},
    };
    for (std::size_t Step = 0; Step < std::size(Walk); ++Step) {
        Click(Walk[Step].Button);
        EXPECT_EQ(Caption("Label1"), Walk[Step].Record) << "after click " << Step + 1;
        EXPECT_EQ(Caption("Label3"), Walk[Step].Counter) << "after click " << Step + 1;
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TFormTest, NoRecordSaysSoAndTheArrowsDoNothing) {
    const struct {
        const char* Why;
        std::array<const char*, 7> Entries;
    } Cases[] = {
        {"all seven entries 0", {"0", "0", "0", "0", "0", "0", "0"}},
        {"the target is one of the numbers, reached no other way",
         {"5", "0", "0", "0", "0", "0", "5"}},
    };
    for (const auto& Case : Cases) {
        TypeAll(Case.Entries);
        for (const char* Button : {"Button1", "BitBtn1", "BitBtn2"}) {
            Click(Button);
            EXPECT_EQ(Caption("Label1"), QString::fromUtf8("Pas de bon compte !"))
                << Case.Why << ", after " << Button;
            EXPECT_EQ(Caption("Label3"), "1/0") << Case.Why << ", after " << Button;
        }
    }
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TFormTest, ArrowsOfAFreshWindowDoNothing) {
    Click("BitBtn1");
    Click("BitBtn2");
    EXPECT_EQ(Caption("Label1"), "");
    EXPECT_EQ(Caption("Label3"), "");
    EXPECT_TRUE(ShownBoxes.empty());
}

TEST_F(TFormTest, RefusedEntryShowsTheErrorBoxAndLeavesTheLastCalculationAsItWas) {
    const struct {
        const char* Entry;
        const char* Text;
    } Cases[] = {
        {"Edit1", "abc"}, {"Edit6", "7 "}, {"Edit7", ""},  {"Edit3", "-$5"},
        {"Edit4", "<b>"}, {"Edit2", "é"},  {"Edit7", "x"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Entry) + " = \"" + Case.Text + '"');
        TypeAll(OneTwoThreeToSix);
        Click("Button1");
        Click("BitBtn2");
        Click("BitBtn2");
        ShownBoxes.clear();

        // A new target first, so that a target taken before every entry has converted shows.
        Type("Edit7", "9");
        Type(Case.Entry, QString::fromUtf8(Case.Text));
        Click("Button1");

        EXPECT_EQ(ShownBoxes, std::vector{RefusalBox(QString::fromUtf8(Case.Text))});
        EXPECT_EQ(Caption("Label1"), "1+3=4\n4+2=6\n");
        EXPECT_EQ(Caption("Label3"), "3/6");
        EXPECT_EQ(Target, 6);
        EXPECT_EQ(SolutionIndex, 2);
        EXPECT_EQ(Solutions.Count(), 6);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

        // The program carries on, still paging through the last calculation.
        Click("BitBtn1");
        EXPECT_EQ(Caption("Label1"), "1*2=2\n2*3=6\n");
        EXPECT_EQ(Caption("Label3"), "2/6");
        EXPECT_EQ(ShownBoxes.size(), 1U);
    }
}

} // namespace
