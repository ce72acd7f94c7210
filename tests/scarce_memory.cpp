#include "tests/scarce_memory.h"

#include "form/form.h"

#include <cstdlib>
#include <new>
#include <thread>

namespace {

// Plain values, ready before any allocation of the process: operator new runs before main.
bool Armed = false;
std::thread::id ProgramThread;
long FailingAllocation = 0;
long AllocationsCounted = 0;
bool AllocationFailed = false;
bool SearchRunning = false;

bool UnderTheHourglass() {
    return Armed && SearchRunning && std::this_thread::get_id() == ProgramThread;
}

void* Allocate(std::size_t Size) noexcept {
    return std::malloc(Size == 0 ? 1 : Size);
}

} // namespace

// Every allocation of the program and of Qt comes here, and every release goes back to free.
// The forms that take an alignment keep the standard library's pairs, which match each other.
void* operator new(std::size_t Size) {
    if (UnderTheHourglass() && ++AllocationsCounted == FailingAllocation) {
        AllocationFailed = true;
        throw std::bad_alloc();
    }
    if (void* Block = Allocate(Size)) {
        return Block;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    try {
        return operator new(Size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* Block) noexcept {
    std::free(Block);
}
void operator delete(void* Block, std::size_t) noexcept {
    std::free(Block);
}
void operator delete(void* Block, const std::nothrow_t&) noexcept {
    std::free(Block);
}

void MarkSearchRunning(bool Running) {
    SearchRunning = Running;
}

TScarceMemory::TScarceMemory(long FailAt) {
    // The window's list keeps the room of its last search: given back, the next search
    // allocates it afresh, where it can be made to fail.
    Solutions.Release();
    ProgramThread = std::this_thread::get_id();
    FailingAllocation = FailAt;
    AllocationsCounted = 0;
    AllocationFailed = false;
    Armed = true;
}

TScarceMemory::~TScarceMemory() {
    Armed = false;
}

long TScarceMemory::Counted() const {
    return AllocationsCounted;
}

bool TScarceMemory::Failed() const {
    return AllocationFailed;
}
