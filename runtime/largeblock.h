#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// A block for a large buffer: a list's records, a search's room. Touching fresh memory costs a
// fault for each page the system hands over, and a list of records runs to thousands of pages.
// So on Linux a block asked for on huge pages, of a huge page or more, starts on a huge-page
// boundary, and its whole huge pages are marked as wanted in that size: the system then hands
// them over 2 MB at a time, if it is set to do so on request. The tail past the last whole
// huge page stays in small pages, so that the block costs no more than it holds. Elsewhere, and
// for smaller blocks, it is a plain allocation.
//
// Taken through operator new, so that an allocation that fails throws std::bad_alloc like any
// other, and tests that make memory run out reach it too.
class TLargeBlock {
public:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;
    // What every block's start is aligned to at least: enough for anything kept in one.
    static constexpr std::size_t Alignment = 16;

    // A huge page is held whole as soon as one byte of it is touched, and cleared whole by the
    // system first: worth it for a block written through, not for one touched here and there.
    enum class TPages { Small, HugeWhereOffered };

    TLargeBlock() = default;
    // Throws std::bad_alloc when the memory is not there. The bytes are left as they come.
    TLargeBlock(std::size_t Size, TPages Pages);
    // A block moved from holds nothing.
    TLargeBlock(TLargeBlock&& Other) noexcept
        : Allocation(std::move(Other.Allocation)), Start(std::exchange(Other.Start, nullptr)),
          Bytes(std::exchange(Other.Bytes, 0)) {}
    TLargeBlock& operator=(TLargeBlock&& Other) noexcept {
        Allocation = std::move(Other.Allocation);
        Start = std::exchange(Other.Start, nullptr);
        Bytes = std::exchange(Other.Bytes, 0);
        return *this;
    }

    char* Data() const { return Start; }
    std::size_t Size() const { return Bytes; }

private:
    // Taken by operator new itself rather than new[], which a sanitizer's runtime may serve
    // without passing through a test's replacement of operator new.
    struct TRelease {
        void operator()(char* Allocation) const noexcept { ::operator delete(Allocation); }
    };
    std::unique_ptr<char, TRelease> Allocation;
    char* Start = nullptr;
    std::size_t Bytes = 0;
};
