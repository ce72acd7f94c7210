#pragma once

#include "runtime/integer.h"
#include "runtime/largeblock.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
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
        MakeRoom(Text.size(), 0);
        std::copy_n(Text.data(), Text.size(), Block.Data() + Length);
        Close(Text.size());
    }

    // A search adds up to hundreds of thousands of texts in a row, each made of the chain so far
    // and its last step, whose lengths vary from one text to the next. So this adds Head
    // followed by Tail in whole blocks of CopyBlock bytes, inline, with no branch on their
    // lengths for the processor to mispredict. Each must therefore be readable in whole blocks:
    // CopyBlock bytes from its start, even when empty, and up to CopyBlock - 1 past its end.
    // Neither may lie in this list. The list keeps the room its copies write past its last text.
    static constexpr std::size_t CopyBlock = 32;
    void AddPadded(std::string_view Head, std::string_view Tail) {
        const std::size_t Size = Head.size() + Tail.size();
        MakeRoom(Size, CopyBlock);
        CopyBlocks(Block.Data() + Length, Head);
        CopyBlocks(Block.Data() + Length + Head.size(), Tail);
        Close(Size);
    }

    Integer Count() const { return static_cast<Integer>(Counted); }

    // Throws TListError naming Index when it is outside the list. The view lasts until the
    // list next changes.
    std::string_view Get(Integer Index) const;

    // Makes room at once for MoreTexts texts of MoreCharacters characters in all, added by
    // either means. Growing as it goes, the list would copy its texts again at each doubling
    // and touch up to twice the memory, which costs more than writing them. An empty list
    // fits its room to what is asked, unless what it holds already will do without leaving
    // more than half of it idle: what the last, larger calculation took is then given back.
    void Reserve(std::size_t MoreTexts, std::size_t MoreCharacters);

    // The bytes of the list's block, texts, index and room.
    std::size_t HeldBytes() const { return Block.Size(); }

private:
    // Room for Size more characters, and Slack past them that a copy may write over, and for
    // one more end in the index.
    void MakeRoom(std::size_t Size, std::size_t Slack) {
        if (Size + Slack > TextCapacity - Length || Counted == IndexCapacity) {
            Grow(Size + Slack);
        }
    }
    // Ends the text of Size characters just written past the last.
    void Close(std::size_t Size) {
        Length += Size;
        Ends[Counted++] = Length;
    }
    // Copies Text in blocks of CopyBlock bytes, the last one reaching past its end.
    static void CopyBlocks(char* To, std::string_view Text) {
        std::size_t At = 0;
        do {
            std::memcpy(To + At, Text.data() + At, CopyBlock);
            At += CopyBlock;
        } while (At < Text.size());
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
