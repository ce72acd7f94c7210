#include "search/solve.h"
#include "tests/reference/literal_solve.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using TSolver = void (*)(const TSlots&, Integer, TStringList&);

struct TCase {
    const char* Name;
    TSlots Slots;
    Integer Target;
};

// The headline puzzles first, and one with over ninety thousand records, where writing them
// out outweighs searching; then inputs picked to find any search that loses to the literal
// one: nothing to find, numbers near the edge of the range, and the small puzzles where a
// search's own set-up cost would show.
const TCase Cases[] = {
    {"OneToSixTo21", {1, 2, 3, 4, 5, 6}, 21},
    {"BigFourTo952", {100, 75, 50, 25, 6, 3}, 952},
    {"AllOnesTo6", {1, 1, 1, 1, 1, 1}, 6},
    {"AllTwosTo5", {2, 2, 2, 2, 2, 2}, 5},
    {"OneToSixTo999", {1, 2, 3, 4, 5, 6}, 999},
    {"NearTheEdge", {46341, -46341, 65536, -2147483647, 999, 7}, 5},
    {"ZerosAndNegatives", {-5, 0, 5, -3, 3, 0}, 1},
    {"FourNumbers", {1, 2, 3, 4, 0, 0}, 10},
    {"ThreeNumbers", {2, 3, 5, 0, 0, 0}, 1},
    {"TwoNumbers", {6, -3, 0, 0, 0, 0}, -2},
};

// One whole search per iteration, from an empty list, as one press of "Calculer" runs it.
void BM_Search(benchmark::State& State, TSolver Solver, const TCase& Case) {
    Integer Records = 0;
    for (auto _ : State) {
        TStringList Solutions;
        Solver(Case.Slots, Case.Target, Solutions);
        Records = Solutions.Count();
        benchmark::DoNotOptimize(Records);
    }
    State.counters["records"] = Records;
}

// The usual console output, then a table setting each puzzle's two searches side by side.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& One : Runs) {
            if (One.run_type != Run::RT_Iteration || One.error_occurred) {
                continue;
            }
            // The fastest repetition is the one least disturbed by other work on the machine.
            TTiming& Timing = Timings.try_emplace(One.benchmark_name(), One).first->second;
            Timing.Microseconds = std::min(Timing.Microseconds, MicrosecondsOf(One));
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        PrintRow("\n%-20s %12s %12s %9s %8s\n", "puzzle", "fast (us)", "literal (us)", "ratio",
                 "records");
        for (const TCase& Case : Cases) {
            auto Fast = Timings.find(std::string(Case.Name) + "/fast");
            auto Literal = Timings.find(std::string(Case.Name) + "/literal");
            if (Fast == Timings.end() || Literal == Timings.end()) {
                continue;
            }
            PrintRow("%-20s %12.2f %12.2f %9.1f %8.0f\n", Case.Name, Fast->second.Microseconds,
                     Literal->second.Microseconds,
                     Literal->second.Microseconds / Fast->second.Microseconds,
                     Fast->second.Records);
        }
    }

private:
    struct TTiming {
        explicit TTiming(const Run& One)
            : Microseconds(MicrosecondsOf(One)), Records(One.counters.at("records")) {}
        double Microseconds;
        double Records;
    };

    static double MicrosecondsOf(const Run& One) {
        return One.GetAdjustedRealTime() * 1e6 / benchmark::GetTimeUnitMultiplier(One.time_unit);
    }

    template <typename... TArgs> void PrintRow(const char* Format, TArgs... Args) {
        char Row[128];
        std::snprintf(Row, sizeof Row, Format, Args...);
        GetOutputStream() << Row;
    }

    std::map<std::string, TTiming> Timings;
};

} // namespace

int main(int argc, char** argv) {
    // Freed memory stays with the process between searches. Otherwise the allocator hands the
    // records' memory back to the system after each search and the next one pays again for
    // fresh pages: a cost of the machine rather than of either search, which on some virtual
    // machines outweighs a whole fast search.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const std::pair<const char*, TSolver> Searches[] = {{"fast", Solve}, {"literal", LiteralSolve}};
    for (const TCase& Case : Cases) {
        for (const auto& [Name, Solver] : Searches) {
            const std::string FullName = std::string(Case.Name) + "/" + Name;
            benchmark::RegisterBenchmark(FullName.c_str(), BM_Search, Solver, Case)
                ->Unit(benchmark::kMicrosecond);
        }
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
