// What the first press of "Calculer" costs: one search in a fresh process, which has no room
// kept yet and pays the system for every page it touches. Each timing runs this program again,
// as a fresh process that does one search and prints its time, its page faults and how far it
// raised the process's peak of resident memory.
//
//     ardoisine_first_call [--without-huge-pages] [RUNS]
//
// RUNS fresh processes per puzzle and search (default 11). With --without-huge-pages, each
// search runs in a process for which the system's transparent huge pages are turned off, as on
// a system that does not offer them.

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
#include <sys/prctl.h>
#include <vector>

namespace {

// The searches a fresh process may run: Solve, or the literal one.
constexpr std::size_t SearchCount = 2;
double MicrosecondsOfSearch(std::size_t Search, const TCase& Case) {
    return Search == 0 ? MicrosecondsOf(Solve, Case.Slots, Case.Target)
                       : MicrosecondsOf(LiteralSolve, Case.Slots, Case.Target);
}
constexpr std::string_view OneSearch = "--once";
constexpr std::string_view WithoutHugePages = "--without-huge-pages";

// One search in a fresh process.
struct TFresh {
    double Microseconds = 0;
    long Faults = 0;
    // How far the search raised the process's peak of resident memory.
    long PeakKilobytes = 0;
};

TFresh FreshSearch(std::size_t Case, std::size_t Search, bool HugePages) {
    const std::string Command = std::filesystem::read_symlink("/proc/self/exe").string() + ' ' +
                                std::string(OneSearch) + ' ' + std::to_string(Case) + ' ' +
                                std::to_string(Search) +
                                (HugePages ? "" : ' ' + std::string(WithoutHugePages));
    FILE* Child = popen(Command.c_str(), "r");
    TFresh Fresh;
    const bool Read = Child != nullptr && std::fscanf(Child, "%lf %ld %ld", &Fresh.Microseconds,
                                                      &Fresh.Faults, &Fresh.PeakKilobytes) == 3;
    if (Child == nullptr || pclose(Child) != 0 || !Read) {
        throw std::runtime_error("failed: " + Command);
    }
    return Fresh;
}

template <typename T> T Median(std::vector<T> Values) {
    std::sort(Values.begin(), Values.end());
    return Values[Values.size() / 2];
}

struct TSpread {
    double Least;
    double Median;
    long MedianFaults;
    long MostPeak;
};

TSpread FreshSpread(std::size_t Case, std::size_t Search, int Runs, bool HugePages) {
    std::vector<double> Times;
    std::vector<long> Faults;
    long MostPeak = 0;
    for (int Run = 0; Run < Runs; ++Run) {
        const TFresh Fresh = FreshSearch(Case, Search, HugePages);
        Times.push_back(Fresh.Microseconds);
        Faults.push_back(Fresh.Faults);
        MostPeak = std::max(MostPeak, Fresh.PeakKilobytes);
    }
    return TSpread{*std::min_element(Times.begin(), Times.end()), Median(Times), Median(Faults),
                   MostPeak};
}

int RunOneSearch(std::span<const TCase> Cases, std::size_t Case, std::size_t Search,
                 bool HugePages) {
    if (Case >= Cases.size() || Search >= SearchCount) {
        std::fprintf(stderr, "no puzzle %zu or no search %zu\n", Case, Search);
        return 2;
    }
    if (!HugePages && prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0) {
        std::perror("prctl");
        return 2;
    }
    const long FaultsBefore = PageFaults();
    const long PeakBefore = PeakKilobytes();
    const double Microseconds = MicrosecondsOfSearch(Search, Cases[Case]);
    std::printf("%.1f %ld %ld\n", Microseconds, PageFaults() - FaultsBefore,
                PeakKilobytes() - PeakBefore);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::span<const TCase> Cases = BenchCases();
    std::vector<std::string_view> Arguments(argv + 1, argv + argc);
    const auto Without = std::find(Arguments.begin(), Arguments.end(), WithoutHugePages);
    const bool HugePages = Without == Arguments.end();
    if (!HugePages) {
        Arguments.erase(Without);
    }
    if (Arguments.size() == 3 && Arguments[0] == OneSearch) {
        return RunOneSearch(Cases, std::stoul(std::string(Arguments[1])),
                            std::stoul(std::string(Arguments[2])), HugePages);
    }
    const int Runs = Arguments.empty() ? 11 : std::stoi(std::string(Arguments[0]));
    if (Arguments.size() > 1 || Runs < 1) {
        std::fprintf(stderr, "usage: ardoisine_first_call [--without-huge-pages] [RUNS], with one "
                             "run at least\n");
        return 2;
    }
    // Each first search is held to a puzzle with few records, 100, 75, 50, 25, 6, 3 -> 952: its
    // median time at most one and a half times that one's and half a millisecond more, and its
    // peak (the search's own, in its worst run) at most 1 MB over that of a search that finds no
    // record, 1, 2, 3, 4, 5, 6 -> 999: the records themselves cost next to nothing.
    auto SpreadOf = [&](std::string_view Name, std::size_t Search) {
        const auto Named = std::find_if(Cases.begin(), Cases.end(),
                                        [Name](const TCase& Case) { return Case.Name == Name; });
        return FreshSpread(static_cast<std::size_t>(Named - Cases.begin()), Search, Runs,
                           HugePages);
    };
    const double TimeGoal = 1.5 * SpreadOf("BigFourTo952", 0).Median + 500;
    const long PeakGoal = SpreadOf("OneToSixTo999", 0).MostPeak + 1024;
    std::printf("%-20s %22s %22s %7s %7s %9s %9s %9s\n", "puzzle", "fast min/median (us)",
                "literal min/median (us)", "ratio", "faults", "time goal", "peak (KB)",
                "peak goal");
    for (std::size_t Case = 0; Case < Cases.size(); ++Case) {
        const TSpread Fast = FreshSpread(Case, 0, Runs, HugePages);
        const TSpread Literal = FreshSpread(Case, 1, Runs, HugePages);
        std::printf("%-20s %10.0f / %9.0f %10.0f / %9.0f %7.1f %7ld %9.0f %9ld %9ld\n",
                    Cases[Case].Name, Fast.Least, Fast.Median, Literal.Least, Literal.Median,
                    Literal.Median / Fast.Median, Fast.MedianFaults, TimeGoal, Fast.MostPeak,
                    PeakGoal);
        std::fflush(stdout);
    }
    return 0;
}
