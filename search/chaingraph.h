#pragma once

#include "search/room.h"
#include "search/steps.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The steps that lead to records, one node per state met: each node keeps, in order, the steps
// from its state that hit the target or lead to another node, and how many records lie below
// it. A record is a path from a first state down to a hit, and its text is the lines of that
// path's steps: it is written when asked for, never kept. Everything lives in a room of the
// graph's own, so that a graph filled again after Clear takes memory touched already.
class TChainGraph {
public:
    // A step from one state: its line of text, and the node it leads to unless it hits the
    // target.
    struct TLink {
        std::uint32_t TextStart;
        std::uint32_t TextLength;
        std::int32_t Next;
    };
    static constexpr std::int32_t Hit = -1;

    TChainGraph() : Nodes(TRoomAllocator<TNode>(Room)), Links(TRoomAllocator<TLink>(Room)) {}
    TChainGraph(const TChainGraph&) = delete;
    TChainGraph& operator=(const TChainGraph&) = delete;
    ~TChainGraph() { Release(); }

    // Where a search builds its own tables too, until the graph is cleared.
    TSearchRoom& SearchRoom() { return Room; }

    // Writes the step's line and returns its link, to Next.
    TLink LinkTo(const TStep& Step, std::int32_t Next);
    // Adds a node whose steps are Steps, each leading to a node made already or a hit, and
    // returns it.
    std::int32_t AddNode(std::span<const TLink> Steps);
    // Room at once for a graph of middle size, rather than doubling the way there.
    void MakeRoomForMany();

    std::size_t NodeCount() const { return Nodes.size(); }
    // The bytes of the room, the graph and what a search built beside it.
    std::size_t HeldBytes() const { return Room.Held(); }
    std::size_t RecordsBelow(std::int32_t Node) const {
        return Nodes[static_cast<std::size_t>(Node)].Records;
    }
    // Appends to Text the record numbered Index (from 0) among those below Node.
    void AppendRecord(std::int32_t Node, std::size_t Index, std::string& Text) const;

    // Forgets every node; the room stays, free for the next graph and search.
    void Clear();
    // Forgets every node and gives the room back.
    void Release();

private:
    struct TNode {
        std::uint32_t FirstLink;
        std::uint32_t LinkCount;
        std::size_t Records;
    };

    std::span<const TLink> LinksOf(std::int32_t Node) const {
        const TNode& Its = Nodes[static_cast<std::size_t>(Node)];
        return std::span<const TLink>(Links).subspan(Its.FirstLink, Its.LinkCount);
    }
    std::size_t RecordsThrough(const TLink& Link) const {
        return Link.Next == Hit ? 1 : RecordsBelow(Link.Next);
    }
    std::string_view TextOf(const TLink& Link) const {
        return std::string_view(Texts + Link.TextStart, Link.TextLength);
    }

    // Where the next text goes, with room for Size characters from there.
    char* RoomForText(std::size_t Size);
    // Moves the texts to room for NewRoom characters.
    void MoveTexts(std::size_t NewRoom);
    // Empties the nodes and links, their memory dropped back into the room.
    void ForgetNodes();

    // Declared first: the arrays below are built in it.
    TSearchRoom Room;
    TRoomVector<TNode> Nodes;
    TRoomVector<TLink> Links;
    // The text of every step of the graph, end to end, in the first TextsLength characters: the
    // rest is room, where a step line is written in place.
    char* Texts = nullptr;
    std::size_t TextsLength = 0;
    std::size_t TextsRoom = 0;
};
