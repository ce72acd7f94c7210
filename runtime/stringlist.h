#pragma once

#include "runtime/integer.h"

#include <cstddef>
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
    void Add(std::string_view Text) {
        if (Text.size() > Capacity - Length) {
            Grow(Text.size());
        }
        CopyShort(Texts.get() + Length, Text);
        Length += Text.size();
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
    static void CopyShort(char* To, std::string_view Text) {
        constexpr std::size_t Block = 16;
        const std::size_t Size = Text.size();
        if (Size < Block) {
            std::memcpy(To, Text.data(), Size);
            return;
        }
        for (std::size_t At = 0; At + Block < Size; At += Block) {
            std::memcpy(To + At, Text.data() + At, Block);
        }
        std::memcpy(To + Size - Block, Text.data() + Size - Block, Block);
    }
    void Grow(std::size_t More);
    void MoveTo(std::size_t NewCapacity);

    std::unique_ptr<char[]> Texts;
    std::size_t Length = 0;
    std::size_t Capacity = 0;
    std::vector<std::size_t> Ends;
};
