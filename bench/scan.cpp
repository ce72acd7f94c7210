// Looks for the entries that cost the search most: six numbers an entry accepts (-99 to 999)
// and each target in that range, over the families where records pile up: one number repeated,
// and small numbers of mixed signs. Prints the worst inputs by time and by the list's size.
//
// With "ratio", looks instead for the inputs where the search gains least over the literal one:
// a sample of six small numbers of mixed signs, in any order, and targets from -20 to 40, each
// timed by both searches. Prints the lowest ratio for each span of the literal search's time,
// as sampled and as timed again.
//
//     ardoisine_scan [ratio [INPUTS]]      INPUTS sampled for the ratio (default 1000)

#include "bench/measure.h"
#include "search/solve.h"
#include "tests/reference/literal_solve.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string_view>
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

void PrintSlots(const TSlots& Slots, Integer Target) {
    std::printf("%3d %3d %3d %3d %3d %3d -> %3d", Slots[0], Slots[1], Slots[2], Slots[3], Slots[4],
                Slots[5], Target);
}

// The faster of Runs searches: the first may pay for fresh pages, and the others show the
// search warm, as the benchmark measures it.
template <typename TList>
double BestMicroseconds(TSolver<TList> Solver, const TSlots& Slots, Integer Target, int Runs) {
    double Fastest = MicrosecondsOf(Solver, Slots, Target);
    for (int Run = 1; Run < Runs; ++Run) {
        Fastest = std::min(Fastest, MicrosecondsOf(Solver, Slots, Target));
    }
    return Fastest;
}

struct TRatio {
    TSlots Slots;
    Integer Target;
    double Fast;
    double Literal;
    double Gain() const { return Literal / Fast; }
};

// A sampled input is timed a few times between others, whose work leaves the processor's caches
// and branch history to it, so its fast times run high and its ratio low. The lowest of a span
// are timed again as the benchmark times them, many times in a row, before the span's lowest is
// named.
TRatio TimedAgain(const TRatio& Sampled) {
    TRatio Again = Sampled;
    Again.Fast =
        std::min(Sampled.Fast, BestMicroseconds(Solve, Sampled.Slots, Sampled.Target, 200));
    Again.Literal =
        std::min(Sampled.Literal, BestMicroseconds(LiteralSolve, Sampled.Slots, Sampled.Target, 3));
    return Again;
}

int ScanRatios(int Inputs) {
    std::vector<TRatio> Ratios;
    // A fixed seed, so that a scan can be run again to the same inputs.
    std::mt19937 Random(2026);
    constexpr Integer Numbers[] = {-3, -2, -1, 1, 2, 3};
    for (int Input = 0; Input < Inputs; ++Input) {
        TSlots Slots;
        for (Integer& Slot : Slots) {
            Slot = Numbers[Random() % std::size(Numbers)];
        }
        const auto Target = static_cast<Integer>(Random() % 61) - 20;
        // The literal search is timed once, and the fast one five times: a first run's pages
        // and cold caches weigh on the fast search's fraction of a millisecond, and hardly on
        // the literal search's milliseconds, or on its ranking among the others.
        const double Fast = BestMicroseconds(Solve, Slots, Target, 5);
        Ratios.push_back({Slots, Target, Fast, MicrosecondsOf(LiteralSolve, Slots, Target)});
    }
    std::sort(Ratios.begin(), Ratios.end(),
              [](const TRatio& A, const TRatio& B) { return A.Gain() < B.Gain(); });
    std::printf("%-16s %7s %8s %8s  %-30s %10s %12s\n", "literal search", "inputs", "sampled",
                "again", "at", "fast (us)", "literal (us)");
    constexpr std::size_t TimedAgainPerSpan = 3;
    const double Spans[] = {0, 1e3, 1e4, 3e4, 1e5, 1e9};
    for (std::size_t Span = 0; Span + 1 < std::size(Spans); ++Span) {
        std::vector<TRatio> InSpan;
        for (const TRatio& One : Ratios) {
            if (One.Literal >= Spans[Span] && One.Literal < Spans[Span + 1]) {
                InSpan.push_back(One);
            }
        }
        if (InSpan.empty()) {
            continue;
        }
        TRatio Lowest = TimedAgain(InSpan.front());
        for (std::size_t Rank = 1; Rank < std::min(TimedAgainPerSpan, InSpan.size()); ++Rank) {
            const TRatio Again = TimedAgain(InSpan[Rank]);
            if (Again.Gain() < Lowest.Gain()) {
                Lowest = Again;
            }
        }
        std::printf("%6.0f-%6.0f ms %7zu %8.1f %8.1f  ", Spans[Span] / 1e3,
                    std::min(Spans[Span + 1] / 1e3, 999999.0), InSpan.size(), InSpan.front().Gain(),
                    Lowest.Gain());
        PrintSlots(Lowest.Slots, Lowest.Target);
        std::printf(" %10.1f %12.1f\n", Lowest.Fast, Lowest.Literal);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "ratio") {
        return ScanRatios(argc > 2 ? std::atoi(argv[2]) : 1000);
    }
    std::vector<TFound> Found;
    auto Measure = [&](const TSlots& Slots, Integer Target) {
        const TListSize Size = ListSizeOf(Slots, Target);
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
