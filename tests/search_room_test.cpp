#include "search/room.h"
#include "search/solve.h"
#include "tests/scarce_memory.h"
#include "tests/support/found_records.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {

// Sizes that fit the first chunk, fill it past its end, and outgrow a huge page.
constexpr std::size_t Sizes[] = {1, 24, 4000, 100000, 50, std::size_t{3} << 20, 16};

std::vector<char*> TakeEach(TSearchRoom& Room) {
    std::vector<char*> Blocks;
    for (const std::size_t Size : Sizes) {
        auto* Block = static_cast<char*>(Room.Take(Size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(Block) % TSearchRoom::Alignment, 0U) << Size;
        // Every byte is writable: under the sanitizers, a block that overlapped another or
        // reached past its chunk would fail here or in the check below.
        std::memset(Block, static_cast<int>(Size % 251), Size);
        Blocks.push_back(Block);
    }
    for (std::size_t Index = 0; Index < Blocks.size(); ++Index) {
        EXPECT_EQ(Blocks[Index][Sizes[Index] - 1], static_cast<char>(Sizes[Index] % 251));
    }
    return Blocks;
}

// A search after another takes the same memory again, touched once already.
TEST(TSearchRoom, HandsOutTheSameMemoryAfterARewind) {
    TSearchRoom Room;
    Room.Rewind();
    const std::vector<char*> First = TakeEach(Room);
    const std::size_t Held = Room.Held();
    Room.Rewind();
    EXPECT_EQ(TakeEach(Room), First);
    EXPECT_EQ(Room.Held(), Held);
}

TEST(TSearchRoom, KeepsOnlyTheChunksTheLastSearchReached) {
    TSearchRoom Room;
    Room.Rewind();
    TakeEach(Room);
    EXPECT_GT(Room.Held(), std::size_t{3} << 20);

    Room.Rewind();
    Room.Take(100);
    Room.TrimToUsed();
    EXPECT_EQ(Room.Held(), TSearchRoom::FirstChunk);

    Room.Release();
    EXPECT_EQ(Room.Held(), 0U);
}

const TSlots Heavy{1, 2, 3, 4, 5, 6};
constexpr Integer HeavyTarget = 21;
const TSlots Small{1, 2, 3, 0, 0, 0};
constexpr Integer SmallTarget = 6;

std::vector<std::string> ListedRecords(const TRecordList& Solutions) {
    std::vector<std::string> Records;
    for (Integer Index = 0; Index < Solutions.Count(); ++Index) {
        Records.push_back(Solutions.Get(Index));
    }
    return Records;
}

// What a list holds after it is cleared and filled by the search over Slots for Target.
std::vector<std::string> RecordsAfterClear(TRecordList& Solutions, const TSlots& Slots,
                                           Integer Target) {
    Solutions.Clear();
    Solve(Slots, Target, Solutions);
    return ListedRecords(Solutions);
}

// The room holds capacity, never data: a search finds the same records whatever searches ran
// in the list's room before it.
TEST(SearchRoom, RecordsDoNotDependOnWhatRanBefore) {
    const std::vector<std::string> SmallFresh = FoundRecords(Solve, Small, SmallTarget);
    const std::vector<std::string> HeavyFresh = FoundRecords(Solve, Heavy, HeavyTarget);
    TRecordList Solutions;
    EXPECT_EQ(RecordsAfterClear(Solutions, Heavy, HeavyTarget), HeavyFresh);
    EXPECT_EQ(RecordsAfterClear(Solutions, Small, SmallTarget), SmallFresh);
    EXPECT_EQ(RecordsAfterClear(Solutions, Heavy, HeavyTarget), HeavyFresh);
    EXPECT_FALSE(SmallFresh.empty());
}

// A search that runs out of memory part way leaves the list with the records it held before,
// whichever of its allocations fails, and the list takes the next search's records after them.
TEST(SearchRoom, ASearchThatRunsOutOfMemoryLeavesTheEarlierRecords) {
    // A list holding the small search's records, as the heavy search meets it.
    struct TListAfterSmall {
        TRecordList Solutions;
        TListAfterSmall() { Solve(Small, SmallTarget, Solutions); }
    };
    // Runs the heavy search into List, counting its allocations or failing the one numbered FailAt.
    auto HeavyInto = [](TRecordList& Solutions, long FailAt) {
        const TScarceMemory Memory(FailAt);
        MarkSearchRunning(true);
        bool Failed = false;
        try {
            Solve(Heavy, HeavyTarget, Solutions);
        } catch (const std::bad_alloc&) {
            Failed = true;
        }
        MarkSearchRunning(false);
        EXPECT_EQ(Failed, Memory.Failed());
        return Memory.Counted();
    };
    const std::vector<std::string> SmallRecords = FoundRecords(Solve, Small, SmallTarget);
    std::vector<std::string> Both = SmallRecords;
    for (const std::string& Record : FoundRecords(Solve, Heavy, HeavyTarget)) {
        Both.push_back(Record);
    }
    TListAfterSmall Counting;
    const long Allocations = HeavyInto(Counting.Solutions, 0);
    ASSERT_GT(Allocations, 2);
    for (long FailAt = 1; FailAt <= Allocations; ++FailAt) {
        SCOPED_TRACE(FailAt);
        TListAfterSmall Failing;
        HeavyInto(Failing.Solutions, FailAt);
        EXPECT_EQ(ListedRecords(Failing.Solutions), SmallRecords);
        Solve(Heavy, HeavyTarget, Failing.Solutions);
        EXPECT_EQ(ListedRecords(Failing.Solutions), Both);
    }
}

// What a heavy calculation took does not outlive the smaller one that follows it.
TEST(SearchRoom, KeepsAtMostWhatTheLastSearchUsed) {
    TRecordList Solutions;
    RecordsAfterClear(Solutions, Heavy, HeavyTarget);
    EXPECT_GT(Solutions.HeldBytes(), TSearchRoom::FirstChunk);
    RecordsAfterClear(Solutions, Small, SmallTarget);
    EXPECT_EQ(Solutions.HeldBytes(), TSearchRoom::FirstChunk);
    Solutions.Release();
    EXPECT_EQ(Solutions.HeldBytes(), 0U);
    EXPECT_EQ(Solutions.Count(), 0);
}

} // namespace
