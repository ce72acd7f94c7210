/*
 * Walks two record lists past their common prefix and describes the first place they part.
 */
#include "tests/support/found_records.h"

#include "tests/support/record_check.h"

std::optional<std::string> RecordsDifference(const std::vector<std::string>& Found,
                                             const std::vector<std::string>& Expected) {
    std::size_t Index = 0;
    while (Index < Found.size() && Index < Expected.size() && Found[Index] == Expected[Index]) {
        ++Index;
    }
    // Reaching only one end means that list is a prefix of the other, still a difference.
    if (Index == Found.size() && Index == Expected.size()) {
        return std::nullopt;
    }
    // For {a} found against {a, b} expected, Index is 1, giving nothing instead of "b".
    auto Shown = [Index](const std::vector<std::string>& Records) {
        return Index < Records.size() ? '"' + Readable(Records[Index]) + '"'
                                      : std::string("nothing");
    };
    return std::to_string(Found.size()) + " records instead of " + std::to_string(Expected.size()) +
           "; record " + std::to_string(Index) + " is " + Shown(Found) + " instead of " +
           Shown(Expected);
}
