#include "search/solve.h"

#include <benchmark/benchmark.h>

namespace {

// One whole search per iteration, from an empty list, as one press of "Calculer" runs it.
void BM_Solve(benchmark::State& State, TSlots Slots, Integer Target) {
    Integer Records = 0;
    for (auto _ : State) {
        TStringList Solutions;
        Solve(Slots, Target, Solutions);
        Records = Solutions.Count();
        benchmark::DoNotOptimize(Records);
    }
    State.counters["records"] = Records;
}

BENCHMARK_CAPTURE(BM_Solve, OneToSixTo21, TSlots{1, 2, 3, 4, 5, 6}, 21)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Solve, BigFourTo952, TSlots{100, 75, 50, 25, 6, 3}, 952)
    ->Unit(benchmark::kMillisecond);

} // namespace
