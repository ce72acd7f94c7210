#include "bench/cases.h"
#include "bench/measure.h"
#include "search/solve.h"
#include "tests/reference/literal_solve.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// The allocator keeps its default settings, as in the program: memory that a search frees
// goes back to the system or stays in the process as the C library decides.

namespace {

// One whole search per iteration, as the window runs it: one list, kept and cleared before each
// search, and the same search again and again. Its page faults are counted per search after the
// first, which runs before the timing starts and takes the list's block and the room afresh:
// a search that keeps its room should then take next to none.
template <typename TList>
void BM_Search(benchmark::State& State, TSolver<TList> Solver, const TCase& Case) {
    TList Solutions;
    Solver(Case.Slots, Case.Target, Solutions);
    const long FaultsBefore = PageFaults();
    for (auto _ : State) {
        Solutions.Clear();
        Solver(Case.Slots, Case.Target, Solutions);
        benchmark::DoNotOptimize(Solutions);
    }
    State.counters["faults"] = benchmark::Counter(static_cast<double>(PageFaults() - FaultsBefore),
                                                  benchmark::Counter::kAvgIterations);
}

// Reading the records back, as the window reads the one it shows: every record of the puzzle
// in turn, from a list searched once. Reported per record.
void BM_ReadEveryRecord(benchmark::State& State, const TCase& Case) {
    TRecordList Solutions;
    Solve(Case.Slots, Case.Target, Solutions);
    std::size_t Characters = 0;
    for (auto _ : State) {
        for (Integer Index = 0; Index < Solutions.Count(); ++Index) {
            Characters += Solutions.Get(Index).size();
        }
    }
    benchmark::DoNotOptimize(Characters);
    State.SetItemsProcessed(State.iterations() * Solutions.Count());
}

// Whether a run ended without a timing, by an error or a skip. Google Benchmark 1.8 renamed the
// run's error_occurred to skipped, which also covers a skip without an error: Debian 12 has 1.7,
// Debian 13 1.9. skipped is an enumeration whose 0 is "not skipped".
template <typename TRun> bool EndedUntimed(const TRun& One) {
    if constexpr (requires { One.skipped; }) {
        return static_cast<bool>(One.skipped);
    } else {
        return One.error_occurred;
    }
}

// The usual console output, then a table setting each puzzle's two searches side by side, with
// the page faults of a search after the first, and the size of what the search leaves in its
// list.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& One : Runs) {
            // The reads have no search to set beside the literal one.
            if (One.run_type != Run::RT_Iteration || EndedUntimed(One) ||
                One.counters.count("faults") == 0) {
                continue;
            }
            // The fastest repetition is the one least disturbed by other work on the machine.
            const auto [Best, New] = Timings.try_emplace(One.benchmark_name(), TTiming{});
            if (New || RunMicroseconds(One) < Best->second.Microseconds) {
                Best->second = TTiming{RunMicroseconds(One), One.counters.at("faults").value};
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        PrintRow("\n%-20s %12s %12s %7s %7s %8s %11s %11s\n", "puzzle", "fast (us)", "literal (us)",
                 "ratio", "faults", "records", "text (B)", "list (B)");
        for (const TCase& Case : BenchCases()) {
            auto Fast = Timings.find(std::string(Case.Name) + "/fast");
            auto Literal = Timings.find(std::string(Case.Name) + "/literal");
            if (Fast == Timings.end() || Literal == Timings.end()) {
                continue;
            }
            const TListSize Size = ListSizeOf(Case.Slots, Case.Target);
            PrintRow("%-20s %12.1f %12.1f %7.0f %7.2f %8d %11zu %11zu\n", Case.Name,
                     Fast->second.Microseconds, Literal->second.Microseconds,
                     Literal->second.Microseconds / Fast->second.Microseconds, Fast->second.Faults,
                     Size.Records, Size.Characters, Size.HeldBytes);
        }
    }

private:
    static double RunMicroseconds(const Run& One) {
        return One.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(One.time_unit);
    }

    template <typename... TArgs> void PrintRow(const char* Format, TArgs... Args) {
        char Row[128];
        std::snprintf(Row, sizeof Row, Format, Args...);
        GetOutputStream() << Row;
    }

    // The fastest repetition of each benchmark, and its page faults per search.
    struct TTiming {
        double Microseconds = 0;
        double Faults = 0;
    };
    std::map<std::string, TTiming> Timings;
};

} // namespace

int main(int argc, char** argv) {
    for (const TCase& Case : BenchCases()) {
        const std::string Name(Case.Name);
        benchmark::RegisterBenchmark((Name + "/fast").c_str(), BM_Search<TRecordList>, Solve, Case)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((Name + "/literal").c_str(), BM_Search<TStringList>,
                                     LiteralSolve, Case)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const char* Name : {"OneToSixTo21", "MinusOnesTo3"}) {
        const TCase& Case =
            *std::find_if(BenchCases().begin(), BenchCases().end(),
                          [Name](const TCase& One) { return One.Name == std::string(Name); });
        benchmark::RegisterBenchmark((std::string(Name) + "/read").c_str(), BM_ReadEveryRecord,
                                     Case)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TRatioReporter Reporter;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
