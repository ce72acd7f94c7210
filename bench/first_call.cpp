// What the first press of "Calculer" costs: one search in a fresh process, which has no freed
// memory to reuse yet and pays the system for every page it touches. Each timing runs this
// program again, as a fresh process that does one search and prints its time.
//
//     ardoisine_first_call [RUNS]    RUNS fresh processes per puzzle and search (default 11)

#include "bench/measure.h"
#include "search/solve.h"
#include "tests/reference/literal_solve.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr TSolver Searches[] = {Solve, LiteralSolve};
constexpr const char* OneSearch = "--once";

// The time of one search in a fresh run of this program.
double FreshMicroseconds(std::size_t Case, std::size_t Search) {
    const std::string Command = std::filesystem::read_symlink("/proc/self/exe").string() + ' ' +
                                OneSearch + ' ' + std::to_string(Case) + ' ' +
                                std::to_string(Search);
    FILE* Child = popen(Command.c_str(), "r");
    double Microseconds = 0;
    const bool Read = Child != nullptr && std::fscanf(Child, "%lf", &Microseconds) == 1;
    if (Child == nullptr || pclose(Child) != 0 || !Read) {
        throw std::runtime_error("failed: " + Command);
    }
    return Microseconds;
}

struct TSpread {
    double Least;
    double Median;
};

TSpread SpreadOf(std::vector<double> Times) {
    std::sort(Times.begin(), Times.end());
    return TSpread{Times.front(), Times[Times.size() / 2]};
}

TSpread FreshSpread(std::size_t Case, std::size_t Search, int Runs) {
    std::vector<double> Times;
    for (int Run = 0; Run < Runs; ++Run) {
        Times.push_back(FreshMicroseconds(Case, Search));
    }
    return SpreadOf(Times);
}

} // namespace

int main(int argc, char** argv) {
    const std::span<const TCase> Cases = BenchCases();
    if (argc == 4 && std::string_view(argv[1]) == OneSearch) {
        const std::size_t Case = std::stoul(argv[2]);
        const std::size_t Search = std::stoul(argv[3]);
        if (Case >= Cases.size() || Search >= std::size(Searches)) {
            std::fprintf(stderr, "no puzzle %zu or no search %zu\n", Case, Search);
            return 2;
        }
        std::printf("%.1f\n",
                    MicrosecondsOf(Searches[Search], Cases[Case].Slots, Cases[Case].Target));
        return 0;
    }
    const int Runs = argc > 1 ? std::stoi(argv[1]) : 11;
    if (Runs < 1) {
        std::fprintf(stderr, "usage: ardoisine_first_call [RUNS], with one run at least\n");
        return 2;
    }
    std::printf("%-20s %22s %22s %8s\n", "puzzle", "fast min/median (us)",
                "literal min/median (us)", "ratio");
    for (std::size_t Case = 0; Case < Cases.size(); ++Case) {
        const TSpread Fast = FreshSpread(Case, 0, Runs);
        const TSpread Literal = FreshSpread(Case, 1, Runs);
        std::printf("%-20s %10.0f / %9.0f %10.0f / %9.0f %8.1f\n", Cases[Case].Name, Fast.Least,
                    Fast.Median, Literal.Least, Literal.Median, Literal.Median / Fast.Median);
        std::fflush(stdout);
    }
    return 0;
}
