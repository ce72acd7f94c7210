// Looks for the entries that cost the search most: six numbers an entry accepts (-99 to 999)
// and each target in that range, over the families where records pile up: one number repeated,
// and small numbers of mixed signs. Prints the worst inputs by time and by the list's size.

#include "bench/measure.h"
#include "search/solve.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct TFound {
    TSlots Slots;
    Integer Target;
    double Microseconds;
    TListSize Size;
};

constexpr Integer LowestEntry = -99;
constexpr Integer HighestEntry = 999;

// Calls Visit with every sorted choice of six numbers from Values, repeats allowed.
void ForEachSix(const std::vector<Integer>& Values, const std::function<void(const TSlots&)>& Visit,
                TSlots& Slots, std::size_t Slot = 0, std::size_t From = 0) {
    if (Slot == Slots.size()) {
        Visit(Slots);
        return;
    }
    for (std::size_t Index = From; Index < Values.size(); ++Index) {
        Slots[Slot] = Values[Index];
        ForEachSix(Values, Visit, Slots, Slot + 1, Index);
    }
}

void Print(const char* Title, std::vector<TFound>& Found, auto Worse, std::size_t Shown) {
    std::sort(Found.begin(), Found.end(), Worse);
    std::printf("\n%s\n%-28s %6s %10s %9s %12s %12s\n", Title, "slots", "target", "time (us)",
                "records", "characters", "list bytes");
    for (std::size_t Row = 0; Row < std::min(Shown, Found.size()); ++Row) {
        const TFound& One = Found[Row];
        std::printf("%4d %4d %4d %4d %4d %4d      %6d %10.0f %9d %12zu %12zu\n", One.Slots[0],
                    One.Slots[1], One.Slots[2], One.Slots[3], One.Slots[4], One.Slots[5],
                    One.Target, One.Microseconds, One.Size.Records, One.Size.Characters,
                    One.Size.HeldBytes);
    }
}

} // namespace

int main() {
    std::vector<TFound> Found;
    auto Measure = [&](const TSlots& Slots, Integer Target) {
        const TListSize Size = ListSizeOf(Solve, Slots, Target);
        if (Size.Records == 0) {
            return;
        }
        // The faster of two, the first of which may have paid for fresh pages.
        const double Microseconds =
            std::min(MicrosecondsOf(Solve, Slots, Target), MicrosecondsOf(Solve, Slots, Target));
        Found.push_back(TFound{Slots, Target, Microseconds, Size});
    };
    // One number six times, every target.
    for (Integer Value = -9; Value <= 9; ++Value) {
        for (Integer Target = LowestEntry; Target <= HighestEntry; ++Target) {
            Measure(TSlots{Value, Value, Value, Value, Value, Value}, Target);
        }
    }
    // Small numbers of both signs mixed, the targets they reach most often.
    TSlots Slots{};
    ForEachSix(
        {-3, -2, -1, 1, 2, 3},
        [&](const TSlots& Six) {
            // One number repeated was measured above.
            for (Integer Target = -20; Six.front() != Six.back() && Target <= 40; ++Target) {
                Measure(Six, Target);
            }
        },
        Slots);
    auto Slower = [](const TFound& A, const TFound& B) { return A.Microseconds > B.Microseconds; };
    auto Larger = [](const TFound& A, const TFound& B) {
        return A.Size.HeldBytes > B.Size.HeldBytes;
    };
    constexpr std::size_t Shown = 12;
    Print("Slowest", Found, Slower, Shown);
    Print("Largest list", Found, Larger, Shown);
    return 0;
}
