#include "search/solve.h"

#include "search/chaingraph.h"
#include "search/fast_answers.h"
#include "search/liveness.h"
#include "search/room.h"
#include "search/state_table.h"
#include "search/steps.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <tuple>

// The records below a state depend only on that state, not on the path that led to it, yet the
// search meets the same states again and again. So each state that has records is visited once,
// and the steps from it that hit the target or lead to another such state are kept in order: a
// graph with no dead ends, whose paths are the records in the order of discovery, depth first.
// The list keeps the graph and writes a path out as text when it is read.

namespace {

using TLink = TChainGraph::TLink;
constexpr std::int32_t Hit = TChainGraph::Hit;
// What NodeOf answers for a state without records.
constexpr std::int32_t NoRecords = -2;

// Room for every step ForEachStep can offer from one state.
using TFoundLinks = std::array<TLink, UnorderedPairsOfSlots * StepsPerUnorderedPair +
                                          OrderedPairsOfSlots * StepsPerOrderedPair>;

class TGraphSearch {
public:
    // Six numbers usually meet thousands of states, hundreds of sets of four numbers or more, and
    // make a graph of hundreds of nodes or more: once their tables and arrays outgrow their first
    // few entries, they take room for as much at once rather than double their way there,
    // copying everything at each step. The table of nodes takes room for 8192 states,
    // over twice the most a puzzle has been seen to meet (some 3,400), so that it seldom grows
    // and its lookups seldom probe far; the room is kept from one search to the next, so its size
    // costs no fresh pages. Fewer numbers meet at most a few hundred states, which small tables
    // reach in a few cheap doublings; the room six numbers need made five numbers slower.
    TGraphSearch(Integer Target, int Numbers, TChainGraph& Graph)
        : Graph(Graph), Large(Numbers == std::tuple_size_v<TSlots>), Target(Target),
          Liveness(Target, Graph.SearchRoom(), Large ? 1024 : 64),
          NodeIndex(Graph.SearchRoom(), Large ? 8192 : 64), FirstNode(Graph.NodeCount()) {}

    // Start holds two numbers or more. No other state holds as many, so it is never met again:
    // it is not remembered, nor checked for records first, since finding its links tells as
    // much. A puzzle settled by its first step thus builds no table. Returns Start's node, or
    // NoRecords.
    std::int32_t Search(const TState& Start) {
        TFoundLinks Found;
        const std::span<const TLink> First(Found.data(), FindLinks(Start, Found));
        return First.empty() ? NoRecords : Graph.AddNode(First);
    }

private:
    // The node of a state, made on the first visit, or NoRecords. Whether a state has records
    // is asked once per arrangement of its numbers; two numbers are answered sooner than looked
    // up, so only those with records are remembered. A step from three numbers has asked it of
    // its pair already, and says so with PairAsked; a step from four whose result is 0 leaves a
    // pair unasked.
    std::int32_t NodeOf(const TState& State, bool PairAsked) {
        const bool Answered = State.Count <= 2;
        if (Answered && !PairAsked && !Liveness.HasRecords(State)) {
            return NoRecords;
        }
        if (const std::int32_t* Known = NodeIndex.Find(State.Numbers)) {
            return *Known;
        }
        std::int32_t Node = NoRecords;
        if (Answered || Liveness.HasRecords(State)) {
            TFoundLinks Found;
            const std::span<const TLink> Steps(Found.data(), FindLinks(State, Found));
            // A state with records has a step that hits the target or leads to more.
            assert(!Steps.empty());
            if (Large && Graph.NodeCount() - FirstNode == NodesBeforeRoom) {
                Graph.MakeRoomForMany();
            }
            // The states these steps lead to are all made by now, so their records are counted.
            Node = Graph.AddNode(Steps);
        }
        NodeIndex.Insert(State.Numbers, Node);
        return Node;
    }

    // Puts in Found, in order, the steps from State that hit the target or lead to a state
    // with records, up to the first hit, and returns how many there are.
    std::size_t FindLinks(const TState& State, TFoundLinks& Found) {
        std::size_t Count = 0;
        ForEachStep(State, [&](const TStep& Step) {
            const bool Hits = Step.Result == Target;
            // From three numbers, a step leaves its result and the third number, and whether
            // two numbers have records does not depend on their order. Most such pairs have
            // none, which is told here before their state is built and looked up.
            if (State.Count == 3 && !Hits) {
                const Integer Third = State.Numbers[static_cast<std::size_t>(3 - Step.I - Step.J)];
                if (Step.Result == 0 || !AnyStepYields(Step.Result, Third, Target)) {
                    return false;
                }
            }
            const std::int32_t Next = Hits ? Hit : NodeOf(After(State, Step), State.Count == 3);
            if (Next == NoRecords) {
                return false;
            }
            Found[Count++] = Graph.LinkTo(Step, Next);
            // A hit ends this whole state, not just this pair of slots.
            return Hits;
        });
        return Count;
    }

    // A graph of middle size takes its room once it has a few dozen nodes, so that a puzzle
    // settled within a few states takes little room.
    static constexpr std::size_t NodesBeforeRoom = 32;

    TChainGraph& Graph;
    bool Large;
    Integer Target;
    TLiveness Liveness;
    TStateTable<6, std::int32_t> NodeIndex;
    // The graph's nodes before this search's, made by earlier searches into the same list.
    std::size_t FirstNode;
};

} // namespace

void Solve(const TSlots& Slots, Integer Target, TRecordList& Solutions) {
    const TState Start = Packed(Slots);
    // With fewer than two numbers there is no step to take.
    if (Start.Count < 2) {
        return;
    }
    TChainGraph& Graph = Solutions.Graph;
    try {
        const std::int32_t First = TGraphSearch(Target, Start.Count, Graph).Search(Start);
        if (First != NoRecords) {
            Solutions.Firsts.push_back({First, Graph.RecordsBelow(First)});
            Solutions.Counted += Graph.RecordsBelow(First);
        }
    } catch (...) {
        // Memory ran out, most likely. The list keeps the records it held, the nodes this
        // search made lying unread until it is cleared; one that held none gives its memory back
        // at once, and the next search starts from nothing.
        if (Solutions.Firsts.empty()) {
            Solutions.Release();
        }
        throw;
    }
    Graph.SearchRoom().TrimToUsed();
}
