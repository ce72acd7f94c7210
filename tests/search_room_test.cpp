#include "search/room.h"
#include "search/solve.h"
#include "tests/support/found_records.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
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

// The room holds capacity, never data: a search finds the same records whatever searches ran
// in the room before it.
TEST(SearchRoom, RecordsDoNotDependOnWhatRanBefore) {
    ReleaseSearchRoom();
    const std::vector<std::string> SmallFresh = FoundRecords(Solve, Small, SmallTarget);
    const std::vector<std::string> HeavyFresh = FoundRecords(Solve, Heavy, HeavyTarget);
    EXPECT_EQ(FoundRecords(Solve, Heavy, HeavyTarget), HeavyFresh);
    EXPECT_EQ(FoundRecords(Solve, Small, SmallTarget), SmallFresh);
    EXPECT_EQ(FoundRecords(Solve, Heavy, HeavyTarget), HeavyFresh);
    EXPECT_FALSE(SmallFresh.empty());
}

// What a heavy calculation took does not outlive the smaller one that follows it.
TEST(SearchRoom, KeepsAtMostWhatTheLastSearchUsed) {
    FoundRecords(Solve, Heavy, HeavyTarget);
    EXPECT_GT(SearchRoomBytes(), TSearchRoom::FirstChunk);
    FoundRecords(Solve, Small, SmallTarget);
    EXPECT_EQ(SearchRoomBytes(), TSearchRoom::FirstChunk);
    ReleaseSearchRoom();
    EXPECT_EQ(SearchRoomBytes(), 0U);
}

} // namespace
