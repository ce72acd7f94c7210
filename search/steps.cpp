#include "search/steps.h"

#include <array>
#include <charconv>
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

void AppendStepLine(std::string& Text, const TStep& Step) {
    std::array<char, LongestStepLine> Line;
    auto Write = [](char* At, Integer Value) {
        return std::to_chars(At, At + WidestNumber, Value).ptr;
    };
    char* End = Write(Line.data(), Step.Left);
    *End++ = Step.Operator;
    End = Write(End, Step.Right);
    *End++ = '=';
    End = Write(End, Step.Result);
    *End++ = '\r';
    Text.append(Line.data(), End);
}
