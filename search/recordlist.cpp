/*
 * Turns an index over all searches into one within a single search, whose graph path is then
 * written out; graph, first nodes and count are emptied together, as each relies on the others.
 */
#include "search/recordlist.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"

#include <tuple>

std::string TRecordList::Get(Integer Index) const {
    if (Index < 0 || Index >= Count()) {
        throw TListError("Indice de liste hors limites (" + IntToStr(Index) + ")");
    }
    auto Within = static_cast<std::size_t>(Index);
    std::string Text;
    // A chain has a step fewer than the numbers it starts from.
    Text.reserve((std::tuple_size_v<TSlots> - 1) * LongestStepLine);
    for (const TFirst& First : Firsts) {
        // With searches of 3 and 2 records, index 3 fails 3 < 3, becomes 0 and reads the second
        // search's first record.
        if (Within < First.Records) {
            Graph.AppendRecord(First.Node, Within, Text);
            break;
        }
        Within -= First.Records;
    }
    return Text;
}

void TRecordList::Clear() {
    Graph.Clear();
    Firsts.clear();
    Counted = 0;
}

void TRecordList::Release() {
    Graph.Release();
    // clear() would keep the capacity; the temporary takes it and frees it.
    std::vector<TFirst>().swap(Firsts);
    Counted = 0;
}

std::size_t TRecordList::HeldBytes() const {
    return Graph.HeldBytes();
}
