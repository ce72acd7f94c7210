/*
 * Builds the graph from the hits upward and reads records back from the top down. LinkTo writes a
 * step's line and AddNode stores finished links with their record total, so a node must exist
 * before a link to it is counted. AppendRecord then uses those totals to find one path without
 * listing the others.
 */
#include "search/chaingraph.h"

#include <algorithm>
#include <cstring>

// The room asked for fits the longest line, but TextsLength advances only by what was written.
// Links keep offsets, so they stay valid when the texts move.
TChainGraph::TLink TChainGraph::LinkTo(const TStep& Step, std::int32_t Next) {
    const std::size_t TextStart = TextsLength;
    TextsLength =
        static_cast<std::size_t>(WriteStepLine(RoomForText(LongestStepLine), Step) - Texts);
    return TLink{static_cast<std::uint32_t>(TextStart),
                 static_cast<std::uint32_t>(TextsLength - TextStart), Next};
}

std::int32_t TChainGraph::AddNode(std::span<const TLink> Steps) {
    // A hit counts as one record: a hit beside a link to a node of 3 records makes 4.
    std::size_t Records = 0;
    for (const TLink& Link : Steps) {
        Records += RecordsThrough(Link);
    }
    const auto Node = static_cast<std::int32_t>(Nodes.size());
    Nodes.push_back(TNode{static_cast<std::uint32_t>(Links.size()),
                          static_cast<std::uint32_t>(Steps.size()), Records});
    Links.insert(Links.end(), Steps.begin(), Steps.end());
    return Node;
}

void TChainGraph::MakeRoomForMany() {
    Nodes.reserve(512);
    Links.reserve(4096);
    if (TextsRoom < 32768) {
        MoveTexts(32768);
    }
}

// Index must be less than RecordsBelow(Node), or the loop finds no link to follow. With links of
// 1, 3 and 2 records, Index 2 skips the first and goes down the second as Index 1.
void TChainGraph::AppendRecord(std::int32_t Node, std::size_t Index, std::string& Text) const {
    // Each step down skips the records of the links before the one Index falls under.
    for (;;) {
        for (const TLink& Link : LinksOf(Node)) {
            const std::size_t Through = RecordsThrough(Link);
            if (Index >= Through) {
                Index -= Through;
                continue;
            }
            Text += TextOf(Link);
            if (Link.Next == Hit) {
                return;
            }
            Node = Link.Next;
            break;
        }
    }
}

void TChainGraph::Clear() {
    // The arrays must let go of their memory before the room is rewound.
    ForgetNodes();
    Room.Rewind();
}

void TChainGraph::Release() {
    ForgetNodes();
    Room.Release();
}

char* TChainGraph::RoomForText(std::size_t Size) {
    if (TextsLength + Size > TextsRoom) {
        MoveTexts(std::max(TextsLength + Size, 2 * TextsRoom));
    }
    return Texts + TextsLength;
}

void TChainGraph::MoveTexts(std::size_t NewRoom) {
    // Copied at once: grown as a container, they were copied, and the room past them set, a
    // character at a time.
    auto* Moved = static_cast<char*>(Room.Take(NewRoom));
    if (TextsLength > 0) {
        std::memcpy(Moved, Texts, TextsLength);
    }
    TSearchRoom::Drop(Texts, TextsRoom);
    Texts = Moved;
    TextsRoom = NewRoom;
}

void TChainGraph::ForgetNodes() {
    // Swapped with an empty vector because clear() would keep the capacity.
    TRoomVector<TNode>(TRoomAllocator<TNode>(Room)).swap(Nodes);
    TRoomVector<TLink>(TRoomAllocator<TLink>(Room)).swap(Links);
    TSearchRoom::Drop(Texts, TextsRoom);
    Texts = nullptr;
    TextsLength = 0;
    TextsRoom = 0;
}
