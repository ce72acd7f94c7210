#pragma once

#include "runtime/integer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

// An ordered list of texts: unsorted, equal entries kept, read by zero-based index.
//
// The texts lie end to end in one buffer, with the end of each in an index beside it: a text
// costs its characters and eight bytes, where a string of its own would cost a block of the
// allocator, its header and its slack. Clearing keeps the room for the next texts.
class TStringList {
public:
    void Clear() {
        Length = 0;
        Ends.clear();
    }
    // Inline, since a search adds up to hundreds of thousands of texts in a row.
    void Add(std::string_view Text) { Add(Text, {}); }
    // Adds one text made of Head followed by Tail, which a caller need not join first.
    void Add(std::string_view Head, std::string_view Tail) {
        const std::size_t Size = Head.size() + Tail.size();
        if (Size > Capacity - Length) {
            Grow(Size);
        }
        CopyShort(Texts.get() + Length, Head);
        CopyShort(Texts.get() + Length + Head.size(), Tail);
        Length += Size;
        Ends.push_back(Length);
    }
    Integer Count() const { return static_cast<Integer>(Ends.size()); }

    // Throws TListError naming Index when it is outside the list. The view lasts until the
    // list next changes.
    std::string_view Get(Integer Index) const;

    // Makes room at once for MoreTexts texts of MoreCharacters characters in all. Growing as
    // it goes, the list would copy its texts again at each doubling and touch up to twice the
    // memory, which costs more than writing them.
    void Reserve(std::size_t MoreTexts, std::size_t MoreCharacters);

private:
    // Copies Text in a few moves of fixed size, some of them overlapping, inlined: for the
    // texts a search adds, most of them under fifty characters, a call to the library's copy
    // costs more than the copy.
    static void CopyShort(char* To, std::string_view Text) {
        const char* From = Text.data();
        const std::size_t Size = Text.size();
        auto Move = [&](std::size_t At, auto Block) {
            std::memcpy(To + At, From + At, sizeof Block);
        };
        if (Size >= 16) {
            for (std::size_t At = 0; At + 16 < Size; At += 16) {
                Move(At, std::array<char, 16>{});
            }
            Move(Size - 16, std::array<char, 16>{});
        } else if (Size >= 8) {
            Move(0, std::uint64_t{});
            Move(Size - 8, std::uint64_t{});
        } else if (Size >= 4) {
            Move(0, std::uint32_t{});
            Move(Size - 4, std::uint32_t{});
        } else if (Size > 0) {
            Move(0, char{});
            Move(Size / 2, char{});
            Move(Size - 1, char{});
        }
    }
    void Grow(std::size_t More);
    void MoveTo(std::size_t NewCapacity);

    std::unique_ptr<char[]> Texts;
    std::size_t Length = 0;
    std::size_t Capacity = 0;
    std::vector<std::size_t> Ends;
};
