#include "bench/measure.h"

#include <chrono>
#include <cstdlib>
#include <malloc.h>
#include <new>

// Every allocation through new is counted while a list is measured: by its usable size, so that
// the figure is what the list holds, slack included. The allocator's own statistics would miss
// blocks that it keeps aside for reuse and hands back without counting them.
namespace {

bool Counting = false;
std::size_t HeldBytes = 0;

} // namespace

void* operator new(std::size_t Size) {
    void* Block = std::malloc(Size == 0 ? 1 : Size);
    if (Block == nullptr) {
        throw std::bad_alloc();
    }
    if (Counting) {
        HeldBytes += malloc_usable_size(Block);
    }
    return Block;
}

void operator delete(void* Block) noexcept {
    if (Counting && Block != nullptr) {
        HeldBytes -= malloc_usable_size(Block);
    }
    std::free(Block);
}

void operator delete(void* Block, std::size_t) noexcept {
    operator delete(Block);
}

TListSize ListSizeOf(TSolver Solver, const TSlots& Slots, Integer Target) {
    TStringList Solutions;
    HeldBytes = 0;
    Counting = true;
    Solver(Slots, Target, Solutions);
    Counting = false;
    TListSize Size;
    Size.HeldBytes = HeldBytes;
    Size.Records = Solutions.Count();
    for (Integer Index = 0; Index < Size.Records; ++Index) {
        Size.Characters += Solutions.Get(Index).size();
    }
    return Size;
}

double MicrosecondsOf(TSolver Solver, const TSlots& Slots, Integer Target) {
    const auto Start = std::chrono::steady_clock::now();
    {
        TStringList Solutions;
        Solver(Slots, Target, Solutions);
    }
    const std::chrono::duration<double, std::micro> Taken =
        std::chrono::steady_clock::now() - Start;
    return Taken.count();
}
