// A press of « Calculer » as the window makes it, timed the same way natively and in WebAssembly
// (in a browser or under Node), so that the two can be set side by side: see web_bench.mjs.
//
//     ardoisine_press first CASE   one search of puzzle CASE (its index in BenchCases) as the
//                                  first press of a fresh process: prints its microseconds
//     ardoisine_press window       every puzzle as the window searches it again and again, into
//                                  one list kept and cleared: prints each puzzle's microseconds
//                                  a search, the least of a few rounds
//     ardoisine_press memory       the memory held after the heaviest search, then after a small
//                                  one into the same list, as the window would keep it
//
// In a browser, the page passes the arguments (press.html).

#include "bench/cases.h"
#include "search/solve.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <string_view>

namespace {

using TClock = std::chrono::steady_clock;

double MicrosecondsSince(TClock::time_point Start) {
    return std::chrono::duration<double, std::micro>(TClock::now() - Start).count();
}

// The window's press: the list cleared, then searched into.
void Press(const TCase& Case, TRecordList& Solutions) {
    Solutions.Clear();
    Solve(Case.Slots, Case.Target, Solutions);
}

const TCase& CaseNamed(std::string_view Name) {
    const auto Cases = BenchCases();
    return *std::find_if(Cases.begin(), Cases.end(),
                         [Name](const TCase& Case) { return Case.Name == Name; });
}

int FirstPress(std::size_t Index) {
    if (Index >= BenchCases().size()) {
        std::fprintf(stderr, "no puzzle %zu\n", Index);
        return 2;
    }
    TRecordList Solutions;
    const auto Start = TClock::now();
    Press(BenchCases()[Index], Solutions);
    std::printf("%s %.1f\n", BenchCases()[Index].Name, MicrosecondsSince(Start));
    return 0;
}

// Rounds long enough that the clock's step counts for little in them: a browser coarsens its
// clock, to a tenth of a millisecond in Chromium, a whole one in Firefox and WebKit. The least of
// them is the one least disturbed by other work on the machine.
constexpr double LeastRoundMicroseconds = 20000;
constexpr int StepsInARound = 100;
constexpr int Rounds = 15;
// A round's number of searches is measured over this many of the clock's steps.
constexpr int StepsToMeasure = 10;

// The least step the clock takes.
double ClockStepMicroseconds() {
    double Least = 0;
    auto Last = TClock::now();
    for (int Steps = 0; Steps < 5;) {
        const auto Now = TClock::now();
        if (Now != Last) {
            const double Step = std::chrono::duration<double, std::micro>(Now - Last).count();
            Least = Steps++ == 0 ? Step : std::min(Least, Step);
            Last = Now;
        }
    }
    return Least;
}

// A browser's engine first runs a program's code as it compiles it, quickly and slowly, and
// compiles what runs often again, better, on the side: the window's presses come after that.
constexpr double WarmUpMicroseconds = 2e6;

int WindowPresses() {
    const double Step = ClockStepMicroseconds();
    const double RoundMicroseconds = std::max(LeastRoundMicroseconds, StepsInARound * Step);
    TRecordList Solutions;
    for (const auto Start = TClock::now(); MicrosecondsSince(Start) < WarmUpMicroseconds;) {
        for (const TCase& Case : BenchCases()) {
            Press(Case, Solutions);
        }
    }
    for (const TCase& Case : BenchCases()) {
        // The first search takes the list's room; the window's next ones reuse it.
        Press(Case, Solutions);
        int Measured = 0;
        auto Start = TClock::now();
        do {
            Press(Case, Solutions);
            ++Measured;
        } while (MicrosecondsSince(Start) < StepsToMeasure * Step);
        const int PerRound =
            std::max(1, static_cast<int>(RoundMicroseconds * Measured / MicrosecondsSince(Start)));
        double Least = 0;
        for (int Round = 0; Round < Rounds; ++Round) {
            Start = TClock::now();
            for (int Search = 0; Search < PerRound; ++Search) {
                Press(Case, Solutions);
            }
            const double Each = MicrosecondsSince(Start) / PerRound;
            Least = Round == 0 ? Each : std::min(Least, Each);
        }
        // To the nanosecond, so that the ratio of the smallest puzzles, under a microsecond, is
        // not one of rounded figures.
        std::printf("%s %.3f\n", Case.Name, Least);
    }
    return 0;
}

// The bytes the allocator has handed out and not had back.
long long InUseBytes() {
#ifdef __EMSCRIPTEN__
    const struct mallinfo Info = mallinfo();
#else
    const struct mallinfo2 Info = mallinfo2();
#endif
    return static_cast<long long>(Info.uordblks) + static_cast<long long>(Info.hblkhd);
}

// WebAssembly's memory, which grows as the program needs it and never shrinks.
long long LinearMemoryBytes() {
#ifdef __EMSCRIPTEN__
    return static_cast<long long>(__builtin_wasm_memory_size(0)) * 65536;
#else
    return 0;
#endif
}

void PrintMemory(const char* After, const TRecordList& Solutions) {
    std::printf("%s %d %lld %lld\n", After, Solutions.Count(), LinearMemoryBytes(), InUseBytes());
}

int MemoryHeld() {
    TRecordList Solutions;
    PrintMemory("start", Solutions);
    Press(CaseNamed("MinusOnesTo3"), Solutions);
    PrintMemory("heaviest", Solutions);
    Press(CaseNamed("OneToSixTo21"), Solutions);
    PrintMemory("small-after", Solutions);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view Mode = argc > 1 ? argv[1] : "";
    if (Mode == "first" && argc == 3) {
        return FirstPress(std::stoul(argv[2]));
    }
    if (Mode == "window" && argc == 2) {
        return WindowPresses();
    }
    if (Mode == "memory" && argc == 2) {
        return MemoryHeld();
    }
    std::fprintf(stderr, "usage: ardoisine_press first CASE | window | memory\n");
    return 2;
}
