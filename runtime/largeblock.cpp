#include "runtime/largeblock.h"

#include <cstdint>
#include <limits>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

#ifdef __linux__
constexpr bool HugePagesOffered = true;

// Asks for huge pages over the block's whole ones. Where the system does not offer them, or
// refuses, the block simply stays in small pages.
void PreferHugePages(char* Start, std::size_t Size) {
    const std::size_t Whole = Size / TLargeBlock::HugePage * TLargeBlock::HugePage;
    if (Whole > 0) {
        madvise(Start, Whole, MADV_HUGEPAGE);
    }
}
#else
constexpr bool HugePagesOffered = false;

void PreferHugePages(char*, std::size_t) {}
#endif

// Where a block starts: on a huge-page boundary for one of a huge page or more on huge pages,
// so that its whole huge pages can be marked.
std::size_t StartBoundary(std::size_t Size, TLargeBlock::TPages Pages) {
    const bool Huge = HugePagesOffered && Pages == TLargeBlock::TPages::HugeWhereOffered &&
                      Size >= TLargeBlock::HugePage;
    return Huge ? TLargeBlock::HugePage : TLargeBlock::Alignment;
}

// operator new's blocks already start on __STDCPP_DEFAULT_NEW_ALIGNMENT__: 16 bytes on 64-bit
// Linux and Windows, but 8 in WebAssembly. Only a larger boundary costs room to reach it. The
// bytes before the boundary and past the block are never touched, so they cost address space,
// not memory.
std::size_t RoomToAlign(std::size_t Boundary) {
    return Boundary > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? Boundary - 1 : 0;
}

char* AlignedUp(char* At, std::size_t Boundary) {
    const auto Address = reinterpret_cast<std::uintptr_t>(At);
    const std::uintptr_t Mask = Boundary - 1;
    return At + (((Address + Mask) & ~Mask) - Address);
}

} // namespace

TLargeBlock::TLargeBlock(std::size_t Size, TPages Pages) {
    // A size that would wrap round with the room to align it cannot be had anyway.
    if (Size > std::numeric_limits<std::size_t>::max() - HugePage) {
        throw std::bad_alloc();
    }
    const std::size_t Boundary = StartBoundary(Size, Pages);
    Allocation.reset(static_cast<char*>(::operator new(Size + RoomToAlign(Boundary))));
    Start = AlignedUp(Allocation.get(), Boundary);
    Bytes = Size;
    if (Boundary == HugePage) {
        PreferHugePages(Start, Size);
    }
}
