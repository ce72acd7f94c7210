#pragma once

#include "runtime/largeblock.h"
#include "runtime/poisoning.h"

#include <cstddef>
#include <vector>

// The memory a search builds its tables and its graph in, kept from one search to the next.
// Taken afresh for each search, its tables were handed back to the system at its end, and the
// next search paid a fault on each page's first touch again: hundreds of faults, as long as the
// search itself. Kept, the room is touched once. It holds no data from one search to the next,
// only capacity.
//
// Handed out in order from a few chunks, and never given back piece by piece: a search's
// tables and arrays grow by doubling and live until it ends, so what their growth leaves behind
// is at most what they hold. The first chunk is small, so that a puzzle settled within a few
// states takes little; the next ones are of 2 MB or more, which the system hands over a page at
// a time as the search first touches them. They are not asked for on huge pages: a search
// touches a few hundred kilobytes of such a chunk, and a huge page would hold all 2 MB and
// clear them first, which made small searches slower.
class TSearchRoom {
public:
    static constexpr std::size_t FirstChunk = std::size_t{16} << 10;
    static constexpr std::size_t LaterChunk = std::size_t{2} << 20;
    // What Take's blocks are aligned to, enough for anything a search keeps: each chunk's start
    // is, and every size is rounded up to it.
    static constexpr std::size_t Alignment = TLargeBlock::Alignment;

    TSearchRoom() = default;
    TSearchRoom(const TSearchRoom&) = delete;
    TSearchRoom& operator=(const TSearchRoom&) = delete;
    ~TSearchRoom() { Release(); }

    // Size bytes, aligned to Alignment. Throws std::bad_alloc when memory runs out.
    void* Take(std::size_t Size);
    // Marks Size bytes at Start, which Take handed out, as no longer used until the next search.
    static void Drop(const void* Start, std::size_t Size) { MarkUnused(Start, Size); }

    // Makes the whole room free for a new search: what was taken before is no longer in use.
    void Rewind();
    // Lets go of the chunks the search since the last Rewind did not reach, so that the room
    // kept is at most what that search used.
    void TrimToUsed();
    // Lets go of every chunk.
    void Release();

    // The bytes of the chunks held.
    std::size_t Held() const;

private:
    // Lets go of the chunks from First on.
    void DropChunksFrom(std::size_t First);

    std::vector<TLargeBlock> Chunks;
    // How many chunks the search since the last Rewind has reached; it takes from the last.
    std::size_t Reached = 0;
    // The bytes taken from the last chunk reached.
    std::size_t Taken = 0;
};

// Lets a standard container build in a search's room.
template <typename T> class TRoomAllocator {
    static_assert(alignof(T) <= TSearchRoom::Alignment);

public:
    using value_type = T;

    explicit TRoomAllocator(TSearchRoom& Room) : Room(&Room) {}
    template <typename TOther>
    explicit TRoomAllocator(const TRoomAllocator<TOther>& Other) : Room(Other.Room) {}

    T* allocate(std::size_t Count) { return static_cast<T*>(Room->Take(Count * sizeof(T))); }
    // The memory is free again when the next search rewinds the room.
    void deallocate(T* Start, std::size_t Count) noexcept {
        TSearchRoom::Drop(Start, Count * sizeof(T));
    }

    friend bool operator==(const TRoomAllocator&, const TRoomAllocator&) = default;

private:
    template <typename> friend class TRoomAllocator;
    TSearchRoom* Room;
};

template <typename T> using TRoomVector = std::vector<T, TRoomAllocator<T>>;
