#pragma once

#include "runtime/integer.h"
#include "search/chaingraph.h"
#include "search/slots.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The records of the searches made into it since it was last cleared, read as a list is read:
// in the order they were found, by zero-based index. A search's records are kept as the paths of
// its graph, and a record's text is written when it is read, in microseconds: a search that
// finds a hundred thousand records writes none of their megabytes of text, and a record no one
// reads costs nothing.
class TRecordList {
public:
    TRecordList() = default;
    TRecordList(const TRecordList&) = delete;
    TRecordList& operator=(const TRecordList&) = delete;

    Integer Count() const { return static_cast<Integer>(Counted); }
    // The record's text, its step lines end to end. Throws TListError naming Index when it is
    // outside the list.
    std::string Get(Integer Index) const;

    // Empties the list, keeping its memory for the next search, touched already.
    void Clear();
    // Empties the list and gives its memory back.
    void Release();
    // The bytes of the room the list keeps its records in, where its searches worked too.
    std::size_t HeldBytes() const;

private:
    // The search that fills the list builds its graph here.
    friend void Solve(const TSlots& Slots, Integer Target, TRecordList& Solutions);

    // The first node of each search made into the list, and the records below it.
    struct TFirst {
        std::int32_t Node;
        std::size_t Records;
    };

    TChainGraph Graph;
    std::vector<TFirst> Firsts;
    std::size_t Counted = 0;
};
