#include "bench/cases.h"

namespace {

// The headline puzzles first; then the inputs whose records cost most to write out, found by
// ardoisine_scan; then inputs where its ratio mode found the search gaining least over the
// literal one, three whose literal search is quick and one whose literal search takes a tenth
// of a second; then inputs picked to find any search that loses to the literal one: nothing to
// find, numbers near the edge of the range, and the small puzzles where a search's own set-up
// cost would show, five numbers down to two.
constexpr TCase Cases[] = {
    {"OneToSixTo21", {1, 2, 3, 4, 5, 6}, 21},
    {"BigFourTo952", {100, 75, 50, 25, 6, 3}, 952},
    {"AllOnesTo6", {1, 1, 1, 1, 1, 1}, 6},
    {"AllTwosTo5", {2, 2, 2, 2, 2, 2}, 5},
    {"MinusOnesTo3", {-1, -1, -1, -1, -1, -1}, 3},
    {"FourMinusOnesTo3", {-1, -1, -1, -1, 1, 1}, 3},
    {"TwoMinusTwosTo5", {-2, -2, 2, 2, 2, 2}, 5},
    {"ThreesBothSignsTo5", {-3, -3, -3, 3, 3, 3}, 5},
    {"MixedSignsTo7", {-3, -2, -1, 2, 3, 3}, 7},
    {"ThreeMinusOnesTo4", {-3, -1, -1, -1, 2, 3}, 4},
    {"ThreeBothSignsTo7", {-3, -2, -1, 1, 2, 3}, 7},
    {"QuickLiteralTo2", {-3, -3, 2, -1, 2, -3}, 2},
    {"QuickLiteralTo4", {-3, -1, 3, 2, -3, -2}, 4},
    {"QuickLiteralToMinus3", {1, -2, 3, 1, -3, -2}, -3},
    {"SlowLiteralTo7", {-2, 2, -3, 3, -2, 2}, 7},
    {"OneToSixTo999", {1, 2, 3, 4, 5, 6}, 999},
    {"NearTheEdge", {46341, -46341, 65536, -2147483647, 999, 7}, 5},
    {"ZerosAndNegatives", {-5, 0, 5, -3, 3, 0}, 1},
    {"FiveNumbers", {-3, -2, -1, 2, 3, 0}, 7},
    {"FourNumbers", {1, 2, 3, 4, 0, 0}, 10},
    {"ThreeNumbers", {2, 3, 5, 0, 0, 0}, 1},
    {"TwoNumbers", {6, -3, 0, 0, 0, 0}, -2},
};

} // namespace

std::span<const TCase> BenchCases() {
    return Cases;
}
