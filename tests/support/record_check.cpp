#include "tests/support/record_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

namespace {

// One step line read back. Numbers are kept wider than Integer so that a product or a quotient
// is checked exactly, whatever the operands.
struct TStep {
    std::int64_t Left;
    char Operator;
    std::int64_t Right;
    std::int64_t Result;
};

// Reads from the front of Text a number written as the search writes them: an optional minus,
// decimal digits, no leading zero, no "-0".
std::optional<std::int64_t> TakeNumber(std::string_view& Text) {
    std::size_t Length = Text.starts_with('-') ? 1 : 0;
    while (Length < Text.size() && Text[Length] >= '0' && Text[Length] <= '9') {
        ++Length;
    }
    std::int64_t Value = 0;
    const char* End = Text.data() + Length;
    auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    if (Error != std::errc() || Stop != End || std::to_string(Value) != Text.substr(0, Length)) {
        return std::nullopt;
    }
    Text.remove_prefix(Length);
    return Value;
}

bool TakeChar(std::string_view& Text, char Expected) {
    if (!Text.starts_with(Expected)) {
        return false;
    }
    Text.remove_prefix(1);
    return true;
}

// Reads "left operator right = result" and the carriage return that ends the line. Any
// character may stand as the operator, so that one these rules do not know is named.
std::optional<TStep> TakeStep(std::string_view& Text) {
    const std::optional<std::int64_t> Left = TakeNumber(Text);
    if (!Left || Text.empty()) {
        return std::nullopt;
    }
    const char Operator = Text.front();
    Text.remove_prefix(1);
    const std::optional<std::int64_t> Right = TakeNumber(Text);
    if (!Right || !TakeChar(Text, '=')) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> Result = TakeNumber(Text);
    if (!Result || !TakeChar(Text, '\r')) {
        return std::nullopt;
    }
    return TStep{*Left, Operator, *Right, *Result};
}

bool InIntegerRange(std::int64_t Value) {
    return Value >= std::numeric_limits<Integer>::min() &&
           Value <= std::numeric_limits<Integer>::max();
}

// Whether the step holds in exact arithmetic under the search's rules: a difference only from
// a larger number, a quotient only when exact. Nothing for an operator these rules do not know:
// a new operation is added here by hand, its steps neither true nor false until then.
std::optional<bool> IsTrue(const TStep& Step) {
    switch (Step.Operator) {
    case '+':
        return Step.Left + Step.Right == Step.Result;
    case '*':
        return Step.Left * Step.Right == Step.Result;
    case '-':
        return Step.Left > Step.Right && Step.Left - Step.Right == Step.Result;
    case '/':
        return Step.Right != 0 && Step.Left % Step.Right == 0 &&
               Step.Left / Step.Right == Step.Result;
    }
    return std::nullopt;
}

// Takes one copy of Number out of Available; false when there is none left.
bool Consume(std::vector<std::int64_t>& Available, std::int64_t Number) {
    auto Found = std::find(Available.begin(), Available.end(), Number);
    if (Found == Available.end()) {
        return false;
    }
    Available.erase(Found);
    return true;
}

std::optional<std::string> RecordFault(const TSlots& Slots, Integer Target,
                                       std::string_view Record) {
    if (Record.empty()) {
        return "empty record";
    }
    // An empty slot holds no number; neither does a step that yields 0, since its slot empties.
    std::vector<std::int64_t> Available;
    std::copy_if(Slots.begin(), Slots.end(), std::back_inserter(Available),
                 [](Integer Number) { return Number != 0; });
    for (int Line = 1; !Record.empty(); ++Line) {
        const std::string Where = "step " + std::to_string(Line) + ": ";
        const std::optional<TStep> Step = TakeStep(Record);
        if (!Step) {
            return Where + "not a step line";
        }
        if (!InIntegerRange(Step->Left) || !InIntegerRange(Step->Right) ||
            !InIntegerRange(Step->Result)) {
            return Where + "a number outside Integer's range";
        }
        const std::optional<bool> True = IsTrue(*Step);
        if (!True) {
            return Where + "unknown operator '" + Step->Operator + "'";
        }
        if (!*True) {
            return Where + "false";
        }
        if (!Consume(Available, Step->Left) || !Consume(Available, Step->Right)) {
            return Where + "uses a number that is not available";
        }
        if ((Step->Result == Target) != Record.empty()) {
            return Where + (Record.empty() ? "the last result is not the target"
                                           : "reaches the target before the last step");
        }
        if (Step->Result != 0) {
            Available.push_back(Step->Result);
        }
    }
    return std::nullopt;
}

} // namespace

std::string Readable(std::string Record) {
    std::replace(Record.begin(), Record.end(), '\r', ' ');
    return Record;
}

std::string PuzzleText(const TSlots& Slots, Integer Target) {
    std::string Text = "slots";
    for (Integer Number : Slots) {
        Text += ' ' + std::to_string(Number);
    }
    return Text + ", target " + std::to_string(Target);
}

std::optional<std::string> SolutionsFault(const TSlots& Slots, Integer Target,
                                          const std::vector<std::string>& Records) {
    for (std::size_t Index = 0; Index < Records.size(); ++Index) {
        const std::string& Record = Records[Index];
        if (std::optional<std::string> Fault = RecordFault(Slots, Target, Record)) {
            return PuzzleText(Slots, Target) + ": record " + std::to_string(Index) + " \"" +
                   Readable(Record) + "\": " + *Fault;
        }
    }
    return std::nullopt;
}
