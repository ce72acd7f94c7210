#include "search/room.h"

#include <limits>
#include <new>

namespace {

std::size_t RoundedUp(std::size_t Size, std::size_t Unit) {
    return (Size + Unit - 1) / Unit * Unit;
}

} // namespace

void* TSearchRoom::Take(std::size_t Size) {
    // A size that would wrap round once rounded up cannot be had anyway.
    if (Size > std::numeric_limits<std::size_t>::max() - LaterChunk) {
        throw std::bad_alloc();
    }
    Size = RoundedUp(Size, Alignment);
    if (Reached == 0 || Size > Chunks[Reached - 1].Size() - Taken) {
        // The next chunk kept, if it is large enough; else a new one in its place.
        if (Reached == Chunks.size() || Chunks[Reached].Size() < Size) {
            DropChunksFrom(Reached);
            const bool Small = Chunks.empty() && Size <= FirstChunk;
            Chunks.reserve(Chunks.size() + 1);
            Chunks.emplace_back(Small ? FirstChunk : RoundedUp(Size, LaterChunk),
                                TLargeBlock::TPages::Small);
            MarkUnused(Chunks.back().Data(), Chunks.back().Size());
        }
        ++Reached;
        Taken = 0;
    }
    char* Start = Chunks[Reached - 1].Data() + Taken;
    Taken += Size;
    MarkInUse(Start, Size);
    return Start;
}

void TSearchRoom::Rewind() {
    for (const TLargeBlock& Chunk : Chunks) {
        MarkUnused(Chunk.Data(), Chunk.Size());
    }
    Reached = 0;
    Taken = 0;
}

void TSearchRoom::TrimToUsed() {
    DropChunksFrom(Reached);
}

void TSearchRoom::Release() {
    DropChunksFrom(0);
    Chunks.shrink_to_fit();
    Reached = 0;
    Taken = 0;
}

std::size_t TSearchRoom::Held() const {
    std::size_t Bytes = 0;
    for (const TLargeBlock& Chunk : Chunks) {
        Bytes += Chunk.Size();
    }
    return Bytes;
}

void TSearchRoom::DropChunksFrom(std::size_t First) {
    // Handed back to the allocator as it handed them out.
    for (std::size_t Index = First; Index < Chunks.size(); ++Index) {
        MarkInUse(Chunks[Index].Data(), Chunks[Index].Size());
    }
    Chunks.erase(Chunks.begin() + static_cast<std::ptrdiff_t>(First), Chunks.end());
}
