#pragma once

#include "runtime/integer.h"
#include "runtime/largeblock.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

// An ordered list of texts: unsorted, equal entries kept, read by zero-based index.
//
// The texts lie end to end in one block, with the end of each in an index past them in the
// same block: a text costs its characters and eight bytes, where a string of its own would cost
// a block of the allocator, its header and its slack. One block is one stretch of fresh pages,
// on huge pages where the system offers them (see TLargeBlock). Clearing keeps the room for the
// next texts.
class TStringList {
public:
    TStringList() = default;
    // A list moved from is left empty and without room, ready to be filled again.
    TStringList(TStringList&& Other) noexcept
        : Block(std::move(Other.Block)), Length(std::exchange(Other.Length, 0)),
          TextCapacity(std::exchange(Other.TextCapacity, 0)),
          Ends(std::exchange(Other.Ends, nullptr)), Counted(std::exchange(Other.Counted, 0)),
          IndexCapacity(std::exchange(Other.IndexCapacity, 0)) {}
    TStringList& operator=(TStringList&& Other) noexcept {
        Block = std::move(Other.Block);
        Length = std::exchange(Other.Length, 0);
        TextCapacity = std::exchange(Other.TextCapacity, 0);
        Ends = std::exchange(Other.Ends, nullptr);
        Counted = std::exchange(Other.Counted, 0);
        IndexCapacity = std::exchange(Other.IndexCapacity, 0);
        return *this;
    }

    void Clear() {
        Length = 0;
        Counted = 0;
    }
    // Text must not lie in this list, whose buffer may move to make room.
    void Add(std::string_view Text) {
        MakeRoom(Text.size());
        std::copy_n(Text.data(), Text.size(), Block.Data() + Length);
        Close(Text.size());
    }

    Integer Count() const { return static_cast<Integer>(Counted); }

    // Throws TListError naming Index when it is outside the list. The view lasts until the
    // list next changes.
    std::string_view Get(Integer Index) const;

private:
    // Room for Size more characters, and for one more end in the index.
    void MakeRoom(std::size_t Size) {
        if (Size > TextCapacity - Length || Counted == IndexCapacity) {
            Grow(Size);
        }
    }
    // Ends the text of Size characters just written past the last.
    void Close(std::size_t Size) {
        Length += Size;
        Ends[Counted++] = Length;
    }
    void Grow(std::size_t MoreCharacters);
    void MoveTo(std::size_t NewTextCapacity, std::size_t NewIndexCapacity);

    TLargeBlock Block;
    std::size_t Length = 0;
    std::size_t TextCapacity = 0;
    // In Block, past the room for the texts.
    std::size_t* Ends = nullptr;
    std::size_t Counted = 0;
    std::size_t IndexCapacity = 0;
};
