#include "search/steps.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <tuple>

void EmptySlot(TState& State, int Position) {
    for (int Index = Position; Index + 1 < State.Count; ++Index) {
        State.Numbers[Index] = State.Numbers[Index + 1];
    }
    State.Numbers[--State.Count] = 0;
}

TState Packed(const TSlots& Slots) {
    TState State;
    for (Integer Value : Slots) {
        if (Value != 0) {
            State.Numbers[State.Count++] = Value;
        }
    }
    return State;
}

namespace {

// The text of a number of at most three digits, with its sign, in the first Length characters.
struct TShortNumber {
    std::array<char, 4> Text;
    std::uint8_t Length;
};

// Nearly every number a search writes has three digits or fewer, and copying its text from a
// table is several times quicker than working out its digits.
constexpr Integer LargestShort = 999;
constexpr auto ShortNumbers = [] {
    std::array<TShortNumber, 2 * LargestShort + 1> Table{};
    for (Integer Value = -LargestShort; Value <= LargestShort; ++Value) {
        TShortNumber& Number = Table[static_cast<std::size_t>(Value + LargestShort)];
        Integer Rest = Value < 0 ? -Value : Value;
        std::array<char, 3> Digits{};
        int Count = 0;
        do {
            Digits[static_cast<std::size_t>(Count++)] = static_cast<char>('0' + Rest % 10);
            Rest /= 10;
        } while (Rest > 0);
        if (Value < 0) {
            Number.Text[Number.Length++] = '-';
        }
        while (Count > 0) {
            Number.Text[Number.Length++] = Digits[static_cast<std::size_t>(--Count)];
        }
    }
    return Table;
}();

// Writes Value at At and returns where it ends; a short number writes all four characters of
// its table entry, so At has room for four.
char* WriteNumber(char* At, Integer Value) {
    // Computed without sign, so that no Integer overflows; a number below the table wraps round
    // to beyond it.
    const std::uint32_t Index = static_cast<std::uint32_t>(Value) + LargestShort;
    if (Index < ShortNumbers.size()) {
        const TShortNumber& Number = ShortNumbers[Index];
        std::memcpy(At, Number.Text.data(), Number.Text.size());
        return At + Number.Length;
    }
    return std::to_chars(At, At + WidestNumber, Value).ptr;
}

} // namespace

char* WriteStepLine(char* At, const TStep& Step) {
    // The four characters a short number writes fit past the most characters the two numbers
    // before it can take.
    static_assert(2 * WidestNumber + 2 + 4 <= LongestStepLine);
    char* End = WriteNumber(At, Step.Left);
    *End++ = Step.Operator;
    End = WriteNumber(End, Step.Right);
    *End++ = '=';
    End = WriteNumber(End, Step.Result);
    *End++ = '\r';
    return End;
}
