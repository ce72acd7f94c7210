#include "search/solve.h"

#include "search/liveness.h"
#include "search/state_table.h"
#include "search/steps.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

// The records below a state depend only on that state, not on the path that led to it, yet the
// search meets the same states again and again. So the search is done in two passes. The first
// visits each state that has records once, and keeps, in order, the steps from it that hit the
// target or lead to another such state: a graph with no dead ends. The second walks that graph
// depth first and writes out every path, which is every record, in the order of discovery.

namespace {

// A step from one state: its text, and the state it leads to unless it hits the target.
struct TLink {
    std::uint32_t TextStart;
    std::uint32_t TextLength;
    std::int32_t Next;
};
constexpr std::int32_t Hit = -1;
// What NodeOf answers for a state without records.
constexpr std::int32_t NoRecords = -2;

// The steps from one state, a run of Links.
struct TNode {
    std::uint32_t FirstLink;
    std::uint32_t LinkCount;
};

// The text of a whole chain, which has at most five steps.
using TChain = std::array<char, 5 * LongestStepLine>;

// Room for every step ForEachStep can offer from one state.
using TFoundLinks = std::array<TLink, UnorderedPairsOfSlots * StepsPerUnorderedPair +
                                          OrderedPairsOfSlots * StepsPerOrderedPair>;

class TChainGraph {
public:
    explicit TChainGraph(Integer Target) : Target(Target), Liveness(Target) {}

    // Start holds two numbers or more. No other state holds as many, so it is never met again:
    // its links are written out straight away and it is not remembered, nor checked for
    // records first, since finding its links tells as much. A puzzle settled by its first step
    // thus costs no table and no allocation beyond its one record.
    void Solve(const TState& Start, TStringList& Solutions) {
        TFoundLinks Found;
        const std::size_t Count = FindLinks(Start, Found);
        Texts.append(LongestStepLine, ' ');
        TChain Chain;
        WriteRecords(std::span<const TLink>(Found.data(), Count), Chain, 0, Solutions);
    }

private:
    // The node of a state, made on the first visit, or NoRecords. Whether a state has records
    // is asked once per arrangement of its numbers; two numbers are answered sooner than looked
    // up, so only those with records are remembered.
    std::int32_t NodeOf(const TState& State) {
        if (State.Count <= 2 && !Liveness.HasRecords(State)) {
            return NoRecords;
        }
        if (const std::int32_t* Known = NodeIndex.Find(State.Numbers)) {
            return *Known;
        }
        std::int32_t Node = NoRecords;
        if (Liveness.HasRecords(State)) {
            TFoundLinks Found;
            const std::size_t Count = FindLinks(State, Found);
            Node = static_cast<std::int32_t>(Nodes.size());
            Nodes.push_back(
                TNode{static_cast<std::uint32_t>(Links.size()), static_cast<std::uint32_t>(Count)});
            Links.insert(Links.end(), Found.begin(), Found.begin() + Count);
        }
        NodeIndex.Insert(State.Numbers, Node);
        return Node;
    }

    // Puts in Found, in order, the steps from State that hit the target or lead to a state
    // with records, up to the first hit, and returns how many there are.
    std::size_t FindLinks(const TState& State, TFoundLinks& Found) {
        std::size_t Count = 0;
        ForEachStep(State, [&](const TStep& Step) {
            const std::int32_t Next = Step.Result == Target ? Hit : NodeOf(After(State, Step));
            if (Next == NoRecords) {
                return false;
            }
            const auto TextStart = static_cast<std::uint32_t>(Texts.size());
            AppendStepLine(Texts, Step);
            const auto TextLength = static_cast<std::uint32_t>(Texts.size()) - TextStart;
            Found[Count++] = TLink{TextStart, TextLength, Next};
            // A hit ends this whole state, not just this pair of slots.
            return Next == Hit;
        });
        return Count;
    }

    // The first Length characters of Chain are the text of the steps that led to From.
    void WriteRecords(std::span<const TLink> From, TChain& Chain, std::size_t Length,
                      TStringList& Solutions) const {
        for (const TLink& Link : From) {
            // Copied as if it were the longest step, a fixed size that compiles to a few moves
            // instead of a call: Chain has room for it and Texts ends with as much slack.
            std::memcpy(Chain.data() + Length, Texts.data() + Link.TextStart, LongestStepLine);
            const std::size_t Extended = Length + Link.TextLength;
            if (Link.Next == Hit) {
                Solutions.Add(std::string(Chain.data(), Extended));
            } else {
                const TNode& Node = Nodes[static_cast<std::size_t>(Link.Next)];
                WriteRecords(std::span<const TLink>(Links).subspan(Node.FirstLink, Node.LinkCount),
                             Chain, Extended, Solutions);
            }
        }
    }

    Integer Target;
    TLiveness Liveness;
    TStateTable<6, std::int32_t> NodeIndex;
    std::vector<TNode> Nodes;
    std::vector<TLink> Links;
    // The text of every step of the graph, end to end.
    std::string Texts;
};

} // namespace

void Solve(const TSlots& Slots, Integer Target, TStringList& Solutions) {
    const TState Start = Packed(Slots);
    // With fewer than two numbers there is no step to take.
    if (Start.Count >= 2) {
        TChainGraph(Target).Solve(Start, Solutions);
    }
}
