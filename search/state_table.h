#pragma once

#include "runtime/integer.h"
#include "search/room.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// What one search has learnt about the states it met, keyed by Size numbers. Open addressing
// in one flat array: a search looks states up tens of thousands of times, and a node-based
// map would spend most of that time allocating. Nothing is allocated until the first state is
// stored, so a puzzle with nothing to remember costs nothing; then a few entries, and when they
// fill, FullSize at once, a power of two chosen by the owner for the states it expects, since
// each doubling is a pass over every entry. A search settled within a few states thus takes
// little room, whatever its owner expected.
template <std::size_t Size, typename TValue> class TStateTable {
    static_assert(Size <= 6, "three words of hash multipliers");

public:
    static constexpr std::size_t FirstSize = 64;
    TStateTable(TSearchRoom& Room, std::size_t FullSize)
        : FullSize(FullSize), Entries(TRoomAllocator<TEntry>(Room)) {
        assert(std::has_single_bit(FullSize) && FullSize >= FirstSize);
    }

    using TKey = std::array<Integer, Size>;

    const TValue* Find(const TKey& Key) const {
        if (Entries.empty()) {
            return nullptr;
        }
        const TEntry& Entry = Entries[PlaceOf(Key)];
        return Entry.Used ? &Entry.Value : nullptr;
    }

    // Key must not be stored yet.
    void Insert(const TKey& Key, TValue Value) {
        // Kept at most half full, where probe runs stay short.
        if (2 * (Count + 1) > Entries.size()) {
            Grow();
        }
        Entries[PlaceOf(Key)] = TEntry{Key, Value, true};
        ++Count;
    }

private:
    struct TEntry {
        TKey Key{};
        TValue Value{};
        bool Used = false;
    };

    // The numbers paired into 64-bit words, which hash in fewer steps. Built by shifts: copying
    // the bytes would store the numbers one by one and load them back in pairs, which stalls.
    using TWords = std::array<std::uint64_t, (Size + 1) / 2>;
    static TWords Words(const TKey& Key) {
        TWords Result{};
        for (std::size_t Index = 0; Index < Size; ++Index) {
            Result[Index / 2] |= std::uint64_t{static_cast<std::uint32_t>(Key[Index])}
                                 << (32 * (Index % 2));
        }
        return Result;
    }

    static bool Equal(const TKey& Left, const TKey& Right) {
        Integer Differences = 0;
        for (std::size_t Index = 0; Index < Size; ++Index) {
            Differences |= Left[Index] ^ Right[Index];
        }
        return Differences == 0;
    }

    // Multiplicative hashing: each word times an odd constant, summed. The high bits of the sum
    // depend on every bit of the key, so the table takes its place from those, and no further
    // mixing is needed, which a search asking tens of thousands of times would pay for.
    static std::uint64_t Hash(const TKey& Key) {
        constexpr std::array<std::uint64_t, 3> Multipliers = {
            0x9E3779B97F4A7C15U, 0xC2B2AE3D27D4EB4FU, 0x165667B19E3779F9U};
        const TWords Word = Words(Key);
        std::uint64_t Sum = 0;
        for (std::size_t Index = 0; Index < Word.size(); ++Index) {
            Sum += Word[Index] * Multipliers[Index];
        }
        return Sum;
    }

    // Where Key is stored, or the free entry where it would go.
    std::size_t PlaceOf(const TKey& Key) const {
        std::size_t Place = static_cast<std::size_t>(Hash(Key) >> Shift);
        while (Entries[Place].Used && !Equal(Entries[Place].Key, Key)) {
            Place = (Place + 1) & Mask;
        }
        return Place;
    }

    void Grow() {
        const std::size_t NewSize =
            Entries.empty() ? FirstSize : std::max(2 * Entries.size(), FullSize);
        const TRoomVector<TEntry> Old =
            std::exchange(Entries, TRoomVector<TEntry>(NewSize, Entries.get_allocator()));
        Mask = Entries.size() - 1;
        Shift = 64 - static_cast<unsigned>(std::countr_zero(Entries.size()));
        for (const TEntry& Entry : Old) {
            if (Entry.Used) {
                Entries[PlaceOf(Entry.Key)] = Entry;
            }
        }
    }

    std::size_t FullSize = FirstSize;
    TRoomVector<TEntry> Entries;
    // The size of Entries, a power of two, less one, which wraps a run of entries round.
    std::size_t Mask = 0;
    // How far the hash is shifted down to leave the bits that pick an entry.
    unsigned Shift = 0;
    std::size_t Count = 0;
};
