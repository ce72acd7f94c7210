#include "runtime/largeblock.h"

#include <cstdint>
#include <limits>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
// Room for a block of Size bytes starting on a huge-page boundary. The bytes before that
// boundary and past the block are never touched, so they cost address space, not memory.
std::size_t RoomToAlign(std::size_t Size) {
    return Size >= TLargeBlock::HugePage ? TLargeBlock::HugePage - 1 : 0;
}

char* Aligned(char* At, std::size_t Size) {
    if (RoomToAlign(Size) == 0) {
        return At;
    }
    const auto Address = reinterpret_cast<std::uintptr_t>(At);
    const std::uintptr_t Mask = TLargeBlock::HugePage - 1;
    return At + (((Address + Mask) & ~Mask) - Address);
}

// Asks for huge pages over the block's whole ones. Where the system does not offer them, or
// refuses, the block simply stays in small pages.
void PreferHugePages(char* Start, std::size_t Size) {
    const std::size_t Whole = Size / TLargeBlock::HugePage * TLargeBlock::HugePage;
    if (Whole > 0) {
        madvise(Start, Whole, MADV_HUGEPAGE);
    }
}
#else
std::size_t RoomToAlign(std::size_t) {
    return 0;
}
char* Aligned(char* At, std::size_t) {
    return At;
}
void PreferHugePages(char*, std::size_t) {}
#endif

} // namespace

TLargeBlock::TLargeBlock(std::size_t Size, TPages Pages) {
    // A size that would wrap round with the room to align it cannot be had anyway.
    if (Size > std::numeric_limits<std::size_t>::max() - HugePage) {
        throw std::bad_alloc();
    }
    const bool Huge = Pages == TPages::HugeWhereOffered;
    Allocation.reset(static_cast<char*>(::operator new(Size + (Huge ? RoomToAlign(Size) : 0))));
    Start = Huge ? Aligned(Allocation.get(), Size) : Allocation.get();
    Bytes = Size;
    if (Huge) {
        PreferHugePages(Start, Size);
    }
}
