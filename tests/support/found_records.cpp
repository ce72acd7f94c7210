#include "tests/support/found_records.h"

std::vector<std::string> FoundRecords(TSearchFunction Search, const TSlots& Slots, Integer Target) {
    TStringList Solutions;
    Search(Slots, Target, Solutions);
    std::vector<std::string> Records;
    for (Integer Index = 0; Index < Solutions.Count(); ++Index) {
        Records.emplace_back(Solutions.Get(Index));
    }
    return Records;
}
