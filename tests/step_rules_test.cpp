#include "search/fast_answers.h"
#include "search/liveness.h"
#include "search/operations.h"
#include "search/steps.h"
#include "tests/support/record_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

// The step rules have one definition, the operations in search/operations.h, but the search asks
// them in four shapes: every step from a state, every result of a pair, whether a pair yields
// one target, and whether a pair then a third number do. Here the four are held to one another,
// and the bound on magnitude to them, on every pair of a range of operands, so that a rule changed
// in one shape only fails at once. search/operations.h names the test that holds each shape.

namespace {

constexpr Integer Smallest = std::numeric_limits<Integer>::min();
constexpr Integer Largest = std::numeric_limits<Integer>::max();

// Every number from -Span to Span but 0, which no slot holding a number has, then numbers whose
// sums, products and quotients cross the edges of Integer's range.
std::vector<Integer> Operands(Integer Span) {
    std::vector<Integer> Numbers;
    for (Integer Number = -Span; Number <= Span; ++Number) {
        if (Number != 0) {
            Numbers.push_back(Number);
        }
    }
    Numbers.insert(Numbers.end(), {46340, 46341, -46341, 65536, -65536, 1 << 30, -(1 << 30),
                                   Largest, Largest - 1, Smallest, Smallest + 1});
    return Numbers;
}

TState StateOf(std::initializer_list<Integer> Numbers) {
    TState State;
    for (Integer Number : Numbers) {
        State.Numbers[static_cast<std::size_t>(State.Count++)] = Number;
    }
    return State;
}

std::vector<TStep> StepsFrom(const TState& State) {
    std::vector<TStep> Steps;
    ForEachStep(State, [&](const TStep& Step) {
        Steps.push_back(Step);
        return false;
    });
    return Steps;
}

std::vector<Integer> ResultsOf(Integer X, Integer Y) {
    std::vector<Integer> Results;
    ForEachResult(X, Y, [&](Integer Result) {
        Results.push_back(Result);
        return false;
    });
    return Results;
}

// The step as the search writes it.
std::string LineOf(const TStep& Step) {
    std::array<char, LongestStepLine> Line;
    return std::string(Line.data(), WriteStepLine(Line.data(), Step));
}

// The steps as the search writes them, carriage returns shown as spaces.
std::string LinesOf(const std::vector<TStep>& Steps) {
    std::string Lines;
    for (const TStep& Step : Steps) {
        Lines += LineOf(Step);
    }
    if (Lines.empty()) {
        return "none";
    }
    Lines.pop_back();
    return Readable(Lines);
}

// What is wrong with the steps ForEachStep offers from the two numbers X and Y: a step that is
// not true under the record check's own reading of the rules, or results other than
// ForEachResult's, counted with repeats.
std::optional<std::string> PairStepsFault(Integer X, Integer Y) {
    const std::vector<TStep> Steps = StepsFrom(StateOf({X, Y}));
    std::vector<Integer> Offered;
    for (const TStep& Step : Steps) {
        if (std::optional<std::string> Fault =
                SolutionsFault({X, Y, 0, 0, 0, 0}, Step.Result, {LineOf(Step)})) {
            return "ForEachStep offers a false step: " + *Fault;
        }
        Offered.push_back(Step.Result);
    }
    const std::vector<Integer> Results = ResultsOf(X, Y);
    std::vector<Integer> SortedResults = Results;
    std::sort(Offered.begin(), Offered.end());
    std::sort(SortedResults.begin(), SortedResults.end());
    if (Offered != SortedResults) {
        std::string Text;
        for (Integer Result : Results) {
            Text += ' ' + std::to_string(Result);
        }
        return "from " + std::to_string(X) + " and " + std::to_string(Y) + ", ForEachStep offers " +
               LinesOf(Steps) + ", but ForEachResult gives" + Text;
    }
    return std::nullopt;
}

TEST(StepRules, ForEachStepOffersOnlyTrueStepsWithTheResultsOfForEachResult) {
    const std::vector<Integer> Numbers = Operands(12);
    for (Integer X : Numbers) {
        for (Integer Y : Numbers) {
            if (std::optional<std::string> Fault = PairStepsFault(X, Y)) {
                FAIL() << *Fault;
            }
        }
    }
}

// The targets worth asking about for a pair: every result, its neighbours, and a band of small
// numbers, where a missing or extra rule shows first.
std::vector<Integer> TargetsFor(const std::vector<Integer>& Results) {
    std::vector<Integer> Targets;
    for (Integer Target = -40; Target <= 40; ++Target) {
        Targets.push_back(Target);
    }
    for (Integer Result : Results) {
        for (std::int64_t Near :
             {std::int64_t{Result} - 1, std::int64_t{Result}, std::int64_t{Result} + 1}) {
            if (IsInteger(Near)) {
                Targets.push_back(static_cast<Integer>(Near));
            }
        }
    }
    return Targets;
}

TEST(StepRules, AnyStepYieldsExactlyTheResultsOfForEachResult) {
    const std::vector<Integer> Numbers = Operands(12);
    for (Integer X : Numbers) {
        for (Integer Y : Numbers) {
            const std::vector<Integer> Results = ResultsOf(X, Y);
            for (Integer Target : TargetsFor(Results)) {
                const bool Yields =
                    std::find(Results.begin(), Results.end(), Target) != Results.end();
                if (AnyStepYields(X, Y, Target) != Yields) {
                    FAIL() << "AnyStepYields(" << X << ", " << Y << ", " << Target << ") is "
                           << std::boolalpha << !Yields << ", but the steps from " << X << " and "
                           << Y << " are: " << LinesOf(StepsFrom(StateOf({X, Y})));
                }
            }
        }
    }
}

// Short numbers are written from a table, others digit by digit: both as std::to_string
// writes them, across the edges of the table and of Integer's range.
TEST(StepRules, StepLinesWriteNumbersAsToStringDoes) {
    std::vector<Integer> Numbers = Operands(12);
    for (Integer Edge : {999, 1000, 1001, 9999, 10000}) {
        Numbers.insert(Numbers.end(), {Edge - 1, Edge, -Edge, 1 - Edge});
    }
    for (Integer Number : Numbers) {
        // Not a true step: only how its numbers are written matters here.
        const TStep Step{0, 1, Number, '*', Number, Number};
        const std::string Text = std::to_string(Number);
        EXPECT_EQ(LineOf(Step), Text + "*" + Text + "=" + Text + "\r");
    }
}

// AnyStepThenYields against two steps taken one after the other: a result of X and Y that is
// not 0, then a result of it and Z.
TEST(StepRules, AnyStepThenYieldsExactlyWhatTwoStepsInTurnReach) {
    const std::vector<Integer> Numbers = Operands(7);
    for (Integer X : Numbers) {
        for (Integer Y : Numbers) {
            for (Integer Z : {1, -1, 2, -3, 5, 12, 46341, Largest, Smallest}) {
                std::vector<Integer> Reached;
                for (Integer First : ResultsOf(X, Y)) {
                    if (First != 0) {
                        const std::vector<Integer> Second = ResultsOf(First, Z);
                        Reached.insert(Reached.end(), Second.begin(), Second.end());
                    }
                }
                for (Integer Target : TargetsFor(Reached)) {
                    const bool Yields =
                        std::find(Reached.begin(), Reached.end(), Target) != Reached.end();
                    ASSERT_EQ(AnyStepThenYields(X, Y, Z, Target), Yields)
                        << "a step on " << X << " and " << Y << ", then one with " << Z
                        << ", to reach " << Target;
                }
            }
        }
    }
}

// Every result of a step, then of a second step with a third number, and whether Beyond
// refuses it although a chain reaches it. Beyond must also refuse what lies just past a pair's
// reach when both magnitudes are 2 or more, where their product is the largest result: a
// looser bound would let the search explore states that can never hit.
TEST(StepRules, BeyondRefusesNoTargetAChainReachesButWhatLiesJustPastAPair) {
    const std::vector<Integer> Numbers = Operands(7);
    auto Magnitude = [](Integer Value) { return Value < 0 ? -std::int64_t{Value} : Value; };
    for (Integer X : Numbers) {
        for (Integer Y : Numbers) {
            for (Integer First : ResultsOf(X, Y)) {
                ASSERT_FALSE(Beyond(StateOf({X, Y}), First))
                    << X << " and " << Y << " yield " << First;
                for (Integer Z : {1, -1, 2, 3, -5, 7}) {
                    for (Integer Second :
                         First == 0 ? std::vector<Integer>{} : ResultsOf(First, Z)) {
                        ASSERT_FALSE(Beyond(StateOf({X, Y, Z}), Second))
                            << X << " and " << Y << " yield " << First << ", which with " << Z
                            << " yields " << Second;
                    }
                }
            }
            const std::int64_t JustPast = Magnitude(X) * Magnitude(Y) + 1;
            if (Magnitude(X) >= 2 && Magnitude(Y) >= 2 && IsInteger(JustPast)) {
                ASSERT_TRUE(Beyond(StateOf({X, Y}), static_cast<Integer>(JustPast)))
                    << "nothing from " << X << " and " << Y << " reaches " << JustPast;
            }
        }
    }
}

} // namespace
