#include "tests/behaviour_fixture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>

namespace {

// A text the walk types into an entry, and the value "Calculer" takes from it; none when the
// text is refused.
struct TEntryText {
    const char* Text;
    std::optional<Integer> Value;
};

// Small numbers, so that each search is short.
constexpr TEntryText AcceptedTexts[] = {
    {"0", 0},   {"1", 1},   {"2", 2},   {"3", 3},  {"5", 5},   {"7", 7},
    {"10", 10}, {"25", 25}, {"-3", -3}, {" 4", 4}, {"$A", 10}, {"0x6", 6},
};
// Typed, hence printable only: a key never types a control character into an entry.
constexpr TEntryText RefusedTexts[] = {
    {"", {}},  {"abc", {}}, {"7 ", {}},  {"<b>", {}}, {"&lt", {}},
    {"é", {}}, {"😀", {}},   {"--1", {}}, {"0x", {}},
};
// More than four numbers would make some searches long, to no gain here.
constexpr int MostNumbers = 4;
constexpr int Steps = 300;

// A user's session of random steps, the same for the same seed: typing an accepted or a
// refused text into an entry, "Calculer", or an arrow. After each step the labels must show the
// record on show, or say there is none, with the counter that matches.
class TBehaviourWalkTest : public TBehaviourTest,
                           public testing::WithParamInterface<std::uint32_t> {
protected:
    TBehaviourWalkTest() { Entries.fill(AcceptedTexts[0]); }

    void TakeStep();
    testing::AssertionResult LabelsMatchTheRecordOnShow() const;

private:
    TEntryText PickText(std::size_t Entry);
    void TypeInto(std::size_t Entry);
    void Calculate();
    void Page(void (*Arrow)(TFormView&), Integer Move);

    std::mt19937 Random{GetParam()};
    // What the seven entries hold, as the window opens: 0 each.
    std::array<TEntryText, 7> Entries{};
    bool Calculated = false;
};

void TBehaviourWalkTest::TakeStep() {
    View.ErrorBoxes.clear();
    switch (Random() % 6) {
    case 0:
        Calculate();
        break;
    case 1:
        Page(BitBtn1Click, -1);
        break;
    case 2:
        Page(BitBtn2Click, +1);
        break;
    default:
        TypeInto(Random() % Entries.size());
        break;
    }
}

TEntryText TBehaviourWalkTest::PickText(std::size_t Entry) {
    if (Random() % 12 == 0) {
        return RefusedTexts[Random() % std::size(RefusedTexts)];
    }
    // A number typed where there are already as many as the walk allows is 0 instead.
    const bool IsNumber = Entry + 1 < Entries.size();
    const auto Numbers = std::count_if(Entries.begin(), Entries.end() - 1,
                                       [](const auto& Other) { return Other.Value != Integer{0}; });
    const bool Replaces = Entries[Entry].Value != Integer{0};
    if (IsNumber && !Replaces && Numbers >= MostNumbers) {
        return AcceptedTexts[0];
    }
    return AcceptedTexts[Random() % std::size(AcceptedTexts)];
}

void TBehaviourWalkTest::TypeInto(std::size_t Entry) {
    const TEntryText Typed = PickText(Entry);
    SCOPED_TRACE(std::string("typing \"") + Typed.Text + "\" into " +
                 std::string(LayoutOf(EntryControls[Entry]).Name));
    const TShown Before = Shown();
    View.Entries[Entry] = Typed.Text;
    Entries[Entry] = Typed;
    ASSERT_EQ(Shown(), Before);
    ASSERT_TRUE(View.ErrorBoxes.empty());
}

void TBehaviourWalkTest::Calculate() {
    SCOPED_TRACE("Calculer");
    const TShown Before = Shown();
    Button1Click(View);
    const auto Refused = std::find_if(Entries.begin(), Entries.end(),
                                      [](const TEntryText& Entry) { return !Entry.Value; });
    if (Refused != Entries.end()) {
        ASSERT_EQ(View.ErrorBoxes, std::vector{RefusalMessage(Refused->Text)});
        ASSERT_EQ(Shown(), Before);
        return;
    }
    ASSERT_TRUE(View.ErrorBoxes.empty());
    ASSERT_EQ(SolutionIndex, 0);
    ASSERT_EQ(Target, Entries.back().Value);
    Calculated = true;
}

void TBehaviourWalkTest::Page(void (*Arrow)(TFormView&), Integer Move) {
    SCOPED_TRACE(Move < 0 ? "left arrow" : "right arrow");
    const TShown Before = Shown();
    const Integer Last = std::max(Before.Count - 1, 0);
    Arrow(View);
    ASSERT_TRUE(View.ErrorBoxes.empty());
    ASSERT_EQ(SolutionIndex, std::clamp(Before.Index + Move, 0, Last));
    ASSERT_EQ(Solutions.Count(), Before.Count);
    ASSERT_EQ(Target, Before.Target);
}

testing::AssertionResult TBehaviourWalkTest::LabelsMatchTheRecordOnShow() const {
    const TShown Now = Shown();
    if (!Calculated) {
        if (Now == TShown{"", "", 0, 0, 0}) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "nothing calculated yet, but " << testing::PrintToString(Now);
    }
    if (Now.Index < 0 || Now.Index > std::max(Now.Count - 1, 0)) {
        return testing::AssertionFailure()
               << "index outside the list: " << testing::PrintToString(Now);
    }
    // Label1 starts a new line at each carriage return that ends a step.
    std::string Record =
        Now.Count > 0 ? std::string(Solutions.Get(Now.Index)) : std::string("Pas de bon compte !");
    std::replace(Record.begin(), Record.end(), '\r', '\n');
    const std::string Counter = CounterText(Now.Index, Now.Count);
    if (Now.Record != Record || Now.Counter != Counter) {
        return testing::AssertionFailure()
               << "shows " << testing::PrintToString(Now) << " instead of "
               << testing::PrintToString(Record) << ", " << testing::PrintToString(Counter);
    }
    return testing::AssertionSuccess();
}

TEST_P(TBehaviourWalkTest, LabelsAlwaysShowTheRecordOnShowAndACounterThatMatchesIt) {
    ASSERT_TRUE(LabelsMatchTheRecordOnShow());
    for (int Step = 1; Step <= Steps; ++Step) {
        SCOPED_TRACE("seed " + std::to_string(GetParam()) + ", step " + std::to_string(Step));
        ASSERT_NO_FATAL_FAILURE(TakeStep());
        ASSERT_TRUE(LabelsMatchTheRecordOnShow());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TBehaviourWalkTest, testing::Values(1U, 2U, 3U));

} // namespace
