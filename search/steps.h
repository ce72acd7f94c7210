#pragma once

#include "runtime/integer.h"
#include "search/operations.h"
#include "search/slots.h"

#include <cstdint>
#include <tuple>
#include <type_traits>

// The search's moves, built on the operations of search/operations.h: the steps a state
// offers, in the order the search takes them, the state each leaves, and its line of text.

// The numbers of a state in the order of their slots, empty slots left out, then zeros. The
// search tries the numbers in slot order, so where the gaps fall changes nothing: states that
// differ only there have the same records.
struct TState {
    TSlots Numbers{};
    int Count = 0;
};

TState Packed(const TSlots& Slots);

// One step of a chain: Left, the number at position I, combined with Right, the number at
// position J. The result takes position I and J is emptied.
struct TStep {
    int I;
    int J;
    Integer Left;
    char Operator;
    Integer Right;
    Integer Result;
};

// Takes the number at Position out of State, the numbers past it moving down one.
void EmptySlot(TState& State, int Position);

// The state a step leaves. A result of 0 empties its slot too, so that number drops out.
inline TState After(const TState& State, const TStep& Step) {
    // Every number past J moves down one, and the result takes I's place, which is one lower
    // if it lay past J. Done over all the slots with selects rather than a loop of moves whose
    // length depends on J, a branch the processor mispredicts.
    TState Next;
    const TSlots& From = State.Numbers;
    for (std::size_t Index = 0; Index + 1 < std::tuple_size_v<TSlots>; ++Index) {
        Next.Numbers[Index] = static_cast<int>(Index) < Step.J ? From[Index] : From[Index + 1];
    }
    const int Place = Step.I - (Step.I > Step.J);
    Next.Numbers[static_cast<std::size_t>(Place)] = Step.Result;
    Next.Count = State.Count - 1;
    if (Step.Result == 0) {
        EmptySlot(Next, Place);
    }
    return Next;
}

// The most characters an Integer takes: a sign and ten digits.
constexpr int WidestNumber = 11;
// The longest step line: three such numbers, the operator, "=" and the carriage return.
constexpr std::size_t LongestStepLine = 3 * WidestNumber + 3;

// Writes the step as the user reads it, "12/-3=-4" followed by a carriage return, at At, which
// has room for the longest step line, and returns where the line ends.
char* WriteStepLine(char* At, const TStep& Step);

// A commuting operation takes each unordered pair of slots once, lower slot first; the others
// take every ordered pair, since either number may be the left operand.
constexpr int StepsPerUnorderedPair = CountOperations(true);
constexpr int StepsPerOrderedPair = CountOperations(false);
constexpr int UnorderedPairsOfSlots =
    std::tuple_size_v<TSlots> * (std::tuple_size_v<TSlots> - 1) / 2;
constexpr int OrderedPairsOfSlots = 2 * UnorderedPairsOfSlots;

// Calls Visit with every step that can be taken from State, in the order the search takes
// them, until Visit returns true; returns whether it did.
template <typename TVisit> bool ForEachStep(const TState& State, TVisit&& Visit) {
    const TSlots& A = State.Numbers;
    // Offers A[I] and A[J] to the operations that commute, or to the others, in order.
    auto Offer = [&](int I, int J, auto Commuting) {
        constexpr bool Commutes = decltype(Commuting)::value;
        return ForEachOperation([&](auto Operation) {
            using TOperation = decltype(Operation);
            if constexpr (TOperation::Commutes != Commutes) {
                return false;
            } else {
                if (!TOperation::Allows(A[I], A[J])) {
                    return false;
                }
                const std::int64_t Exact = TOperation::Exact(A[I], A[J]);
                return IsInteger(Exact) && Visit(TStep{I, J, A[I], TOperation::Symbol, A[J],
                                                       static_cast<Integer>(Exact)});
            }
        });
    };
    for (int I = 0; I < State.Count; ++I) {
        // Each unordered pair once, lower slot first.
        for (int J = I + 1; J < State.Count; ++J) {
            if (Offer(I, J, std::true_type{})) {
                return true;
            }
        }
        // Every ordered pair, A[I] always the left operand.
        for (int J = 0; J < State.Count; ++J) {
            if (J != I && Offer(I, J, std::false_type{})) {
                return true;
            }
        }
    }
    return false;
}
