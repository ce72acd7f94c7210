#pragma once

#include "runtime/integer.h"

#include <cstddef>
#include <string>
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
        Texts.clear();
        Ends.clear();
    }
    // Inline, since a search adds up to hundreds of thousands of texts in a row.
    void Add(std::string_view Text) {
        Texts.append(Text);
        Ends.push_back(Texts.size());
    }
    Integer Count() const { return static_cast<Integer>(Ends.size()); }

    // Throws TListError naming Index when it is outside the list. The view lasts until the
    // list next changes.
    std::string_view Get(Integer Index) const;

    // Makes room at once for MoreTexts texts of MoreCharacters characters in all. Growing as
    // it goes, the list would copy its texts again at each doubling and touch up to twice the
    // memory, which costs more than writing them.
    void Reserve(std::size_t MoreTexts, std::size_t MoreCharacters) {
        Texts.reserve(Texts.size() + MoreCharacters);
        Ends.reserve(Ends.size() + MoreTexts);
    }

private:
    std::string Texts;
    std::vector<std::size_t> Ends;
};
