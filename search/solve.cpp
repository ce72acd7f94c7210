#include "search/solve.h"

#include "search/fast_answers.h"
#include "search/liveness.h"
#include "search/room.h"
#include "search/state_table.h"
#include "search/steps.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>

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

// The records below a state, and their characters from that state on.
struct TTally {
    std::size_t Records = 0;
    std::size_t Characters = 0;
};

// The steps from one state, a run of Links, and what they lead to.
struct TNode {
    std::uint32_t FirstLink;
    std::uint32_t LinkCount;
    TTally Below;
};

// WriteRecords copies a step into a chain as if it were the longest, a fixed size that compiles
// to a few moves instead of a call.
constexpr std::size_t StepCopy = LongestStepLine;
// The list reads a record's two parts, the chain so far and its last step, in whole blocks,
// which reach up to a block past the end of an empty part.
constexpr std::size_t BlockReadsPast = TStringList::CopyBlock;
// So Texts ends with this much room past its last step, and a chain has as much room after its
// first four steps.
constexpr std::size_t RoomPast = std::max(StepCopy, BlockReadsPast);

// The text of a whole chain, which has at most five steps.
using TChain = std::array<char, 5 * LongestStepLine>;
static_assert(4 * LongestStepLine + RoomPast <= std::tuple_size_v<TChain>);

// Room for every step ForEachStep can offer from one state.
using TFoundLinks = std::array<TLink, UnorderedPairsOfSlots * StepsPerUnorderedPair +
                                          OrderedPairsOfSlots * StepsPerOrderedPair>;

class TChainGraph {
public:
    // Six numbers usually meet thousands of states, hundreds of sets of four numbers or more, and
    // make a graph of hundreds of nodes or more: once their tables and arrays outgrow their first
    // few entries, they take room for as much at once rather than double their way there,
    // copying everything at each step. The table of nodes takes room for 8192 states,
    // over twice the most a puzzle has been seen to meet (some 3,400), so that it seldom grows
    // and its lookups seldom probe far; the room is kept from one search to the next, so its size
    // costs no fresh pages. Fewer numbers meet at most a few hundred states, which small tables
    // reach in a few cheap doublings; the room six numbers need made five numbers slower.
    TChainGraph(Integer Target, int Numbers, TSearchRoom& Room)
        : Room(Room), Large(Numbers == std::tuple_size_v<TSlots>), Target(Target),
          Liveness(Target, Room, Large ? 1024 : 64), NodeIndex(Room, Large ? 8192 : 64),
          Nodes(TRoomAllocator<TNode>(Room)), Links(TRoomAllocator<TLink>(Room)) {}

    // Start holds two numbers or more. No other state holds as many, so it is never met again:
    // its links are written out straight away and it is not remembered, nor checked for
    // records first, since finding its links tells as much. A puzzle settled by its first step
    // thus builds no table.
    void Solve(const TState& Start, TStringList& Solutions) {
        TFoundLinks Found;
        const std::span<const TLink> First(Found.data(), FindLinks(Start, Found));
        RoomForText(RoomPast);
        // Every record is counted before any is written, so that the list takes its room once.
        const TTally All = TallyOf(First);
        Solutions.Reserve(All.Records, All.Characters);
        // Filled, so that the blocks read past a chain read characters.
        TChain Chain{};
        WriteRecords(First, Chain, 0, Solutions);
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
            if (Large && Nodes.size() == NodesBeforeRoom) {
                MakeRoomForAGraph();
            }
            // The states these steps lead to are all made by now, so their tallies are known.
            Node = static_cast<std::int32_t>(Nodes.size());
            Nodes.push_back(TNode{static_cast<std::uint32_t>(Links.size()),
                                  static_cast<std::uint32_t>(Steps.size()), TallyOf(Steps)});
            Links.insert(Links.end(), Steps.begin(), Steps.end());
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
            const auto TextStart = static_cast<std::uint32_t>(TextsLength);
            TextsLength =
                static_cast<std::size_t>(WriteStepLine(RoomForText(LongestStepLine), Step) - Texts);
            const std::int32_t Written = Hits ? Hit : ThroughLastStep(Next);
            const auto TextLength = static_cast<std::uint32_t>(TextsLength) - TextStart;
            Found[Count++] = TLink{TextStart, TextLength, Written};
            // A hit ends this whole state, not just this pair of slots.
            return Hits;
        });
        return Count;
    }

    // Room for a graph of middle size, taken once it has a few dozen nodes, so that a puzzle
    // settled within a few states takes little room.
    static constexpr std::size_t NodesBeforeRoom = 32;
    void MakeRoomForAGraph() {
        Nodes.reserve(512);
        Links.reserve(4096);
        if (TextsRoom < 32768) {
            MoveTexts(32768);
        }
    }

    // A state whose one link hits the target adds only that link's text to a chain. So a step
    // into it is written as a hit, its text followed by that one: each record is then added in
    // one go, instead of reading back a step just copied into the chain, which stalls.
    std::int32_t ThroughLastStep(std::int32_t Node) {
        const std::span<const TLink> Into = LinksOf(Node);
        if (Into.size() != 1 || Into.front().Next != Hit) {
            return Node;
        }
        // Copied as the list copies, in whole blocks with no call and no branch on the length;
        // the source may lie just before the copy, so the blocks are moved.
        const TLink& Only = Into.front();
        char* To = RoomForText(Only.TextLength + TStringList::CopyBlock);
        for (std::size_t At = 0; At < Only.TextLength; At += TStringList::CopyBlock) {
            std::memmove(To + At, Texts + Only.TextStart + At, TStringList::CopyBlock);
        }
        TextsLength += Only.TextLength;
        return Hit;
    }

    // Where the next text goes, with room for Size characters from there.
    char* RoomForText(std::size_t Size) {
        if (TextsLength + Size > TextsRoom) {
            MoveTexts(std::max(TextsLength + Size, 2 * TextsRoom));
        }
        return Texts + TextsLength;
    }

    // Moves the texts to room for NewRoom characters, copied at once: grown as a container,
    // they were copied, and the room past them set, a character at a time.
    void MoveTexts(std::size_t NewRoom) {
        auto* Moved = static_cast<char*>(Room.Take(NewRoom));
        if (TextsLength > 0) {
            std::memcpy(Moved, Texts, TextsLength);
        }
        TSearchRoom::Drop(Texts, TextsRoom);
        Texts = Moved;
        TextsRoom = NewRoom;
    }

    // The first Length characters of Chain are the text of the steps that led to From.
    void WriteRecords(std::span<const TLink> From, TChain& Chain, std::size_t Length,
                      TStringList& Solutions) const {
        for (const TLink& Link : From) {
            const std::string_view Step(Texts + Link.TextStart, Link.TextLength);
            assert(Link.TextStart + Link.TextLength + RoomPast <= TextsRoom);
            if (Link.Next == Hit) {
                // Added in two parts: the step just copied into Chain would be read back before
                // the copy is done, which stalls.
                Solutions.AddPadded(std::string_view(Chain.data(), Length), Step);
                continue;
            }
            std::memcpy(Chain.data() + Length, Step.data(), StepCopy);
            WriteRecords(LinksOf(Link.Next), Chain, Length + Step.size(), Solutions);
        }
    }

    std::span<const TLink> LinksOf(std::int32_t Node) const {
        const TNode& Its = Nodes[static_cast<std::size_t>(Node)];
        return std::span<const TLink>(Links).subspan(Its.FirstLink, Its.LinkCount);
    }

    // The records these steps lead to, and their characters from here on.
    TTally TallyOf(std::span<const TLink> Steps) const {
        TTally Sum;
        for (const TLink& Link : Steps) {
            const TTally Next =
                Link.Next == Hit ? TTally{1, 0} : Nodes[static_cast<std::size_t>(Link.Next)].Below;
            Sum.Records += Next.Records;
            Sum.Characters += Next.Characters + Next.Records * Link.TextLength;
        }
        return Sum;
    }

    TSearchRoom& Room;
    bool Large;
    Integer Target;
    TLiveness Liveness;
    TStateTable<6, std::int32_t> NodeIndex;
    TRoomVector<TNode> Nodes;
    TRoomVector<TLink> Links;
    // The text of every step of the graph, end to end, in the first TextsLength characters: the
    // rest is room, where a step line is written in place.
    char* Texts = nullptr;
    std::size_t TextsLength = 0;
    std::size_t TextsRoom = 0;
};

// Each thread that searches keeps its own room: the window's searches run one after another on
// its one thread, and searches on other threads never share a table.
thread_local TSearchRoom SearchRoom;

} // namespace

void Solve(const TSlots& Slots, Integer Target, TStringList& Solutions) {
    const TState Start = Packed(Slots);
    // With fewer than two numbers there is no step to take.
    if (Start.Count < 2) {
        return;
    }
    SearchRoom.Rewind();
    try {
        TChainGraph(Target, Start.Count, SearchRoom).Solve(Start, Solutions);
    } catch (...) {
        // Memory ran out, most likely: what the room holds goes back at once, and the next
        // search starts from nothing.
        SearchRoom.Release();
        throw;
    }
    SearchRoom.TrimToUsed();
}

void ReleaseSearchRoom() {
    SearchRoom.Release();
}

std::size_t SearchRoomBytes() {
    return SearchRoom.Held();
}
