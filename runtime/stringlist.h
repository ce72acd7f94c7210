#pragma once

#include "runtime/integer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// An ordered list of texts: unsorted, equal entries kept, read by zero-based index.
//
// The texts lie end to end in one buffer, with the end of each in an index beside it: a text
// costs its characters and eight bytes, where a string of its own would cost a block of the
// allocator, its header and its slack. Clearing keeps the room for the next texts.
class TStringList {
public:
    TStringList() = default;
    // A list moved from is left empty and without room, ready to be filled again.
    TStringList(TStringList&& Other) noexcept
        : Texts(std::move(Other.Texts)), Length(std::exchange(Other.Length, 0)),
          Capacity(std::exchange(Other.Capacity, 0)), Ends(std::exchange(Other.Ends, {})) {}
    TStringList& operator=(TStringList&& Other) noexcept {
        Texts = std::move(Other.Texts);
        Length = std::exchange(Other.Length, 0);
        Capacity = std::exchange(Other.Capacity, 0);
        Ends = std::exchange(Other.Ends, {});
        return *this;
    }

    void Clear() {
        Length = 0;
        Ends.clear();
    }
    // Text must not lie in this list, whose buffer may move to make room.
    void Add(std::string_view Text) {
        MakeRoom(Text.size(), 0);
        std::copy_n(Text.data(), Text.size(), Texts.get() + Length);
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
        CopyBlocks(Texts.get() + Length, Head);
        CopyBlocks(Texts.get() + Length + Head.size(), Tail);
        Close(Size);
    }

    Integer Count() const { return static_cast<Integer>(Ends.size()); }

    // Throws TListError naming Index when it is outside the list. The view lasts until the
    // list next changes.
    std::string_view Get(Integer Index) const;

    // Makes room at once for MoreTexts texts of MoreCharacters characters in all, added by
    // either means. Growing as it goes, the list would copy its texts again at each doubling
    // and touch up to twice the memory, which costs more than writing them.
    void Reserve(std::size_t MoreTexts, std::size_t MoreCharacters);

private:
    // Room for Size more characters, and Slack past them that a copy may write over.
    void MakeRoom(std::size_t Size, std::size_t Slack) {
        if (Size + Slack > Capacity - Length) {
            Grow(Size + Slack);
        }
    }
    // Ends the text of Size characters just written past the last. Should the index fail to
    // grow, the list is as it was.
    void Close(std::size_t Size) {
        Ends.push_back(Length + Size);
        Length += Size;
    }
    // Copies Text in blocks of CopyBlock bytes, the last one reaching past its end.
    static void CopyBlocks(char* To, std::string_view Text) {
        std::size_t At = 0;
        do {
            std::memcpy(To + At, Text.data() + At, CopyBlock);
            At += CopyBlock;
        } while (At < Text.size());
    }
    void Grow(std::size_t More);
    void MoveTo(std::size_t NewCapacity);

    std::unique_ptr<char[]> Texts;
    std::size_t Length = 0;
    std::size_t Capacity = 0;
    std::vector<std::size_t> Ends;
};
