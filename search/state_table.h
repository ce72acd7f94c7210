#pragma once

#include "search/slots.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// What one search has learnt about the states it met, keyed by the six slot values. Open
// addressing in one flat array: a search looks states up hundreds of thousands of times, and a
// node-based map would spend most of that time allocating. Nothing is allocated until the first
// state is stored, so a puzzle with nothing to remember costs nothing.
template <typename TValue> class TStateTable {
public:
    const TValue* Find(const TSlots& Key) const {
        if (Entries.empty()) {
            return nullptr;
        }
        const TEntry& Entry = Entries[PlaceOf(Key)];
        return Entry.Used ? &Entry.Value : nullptr;
    }

    // Key must not be stored yet.
    void Insert(const TSlots& Key, TValue Value) {
        // Kept at most half full, where probe runs stay short.
        if (2 * (Count + 1) > Entries.size()) {
            Grow();
        }
        Entries[PlaceOf(Key)] = TEntry{Key, Value, true};
        ++Count;
    }

private:
    struct TEntry {
        TSlots Key{};
        TValue Value{};
        bool Used = false;
    };

    // The six numbers read as three 64-bit words, which hash and compare in three steps.
    using TWords = std::array<std::uint64_t, 3>;
    static TWords Words(const TSlots& Key) {
        TWords Result;
        std::memcpy(Result.data(), Key.data(), sizeof Result);
        return Result;
    }

    static std::size_t Hash(const TSlots& Key) {
        const TWords Word = Words(Key);
        std::uint64_t Mixed = Word[0] * 0x9E3779B97F4A7C15U ^ Word[1] * 0xC2B2AE3D27D4EB4FU ^
                              Word[2] * 0x165667B19E3779F9U;
        // The table takes the low bits, so the high ones must reach them too.
        Mixed = (Mixed ^ (Mixed >> 32)) * 0xD6E8FEB86659FD93U;
        return static_cast<std::size_t>(Mixed ^ (Mixed >> 32));
    }

    static bool Equal(const TSlots& Left, const TSlots& Right) {
        return Words(Left) == Words(Right);
    }

    // Where Key is stored, or the free entry where it would go.
    std::size_t PlaceOf(const TSlots& Key) const {
        std::size_t Place = Hash(Key) & Mask;
        while (Entries[Place].Used && !Equal(Entries[Place].Key, Key)) {
            Place = (Place + 1) & Mask;
        }
        return Place;
    }

    void Grow() {
        std::vector<TEntry> Old(Entries.empty() ? 64 : 2 * Entries.size());
        Old.swap(Entries);
        Mask = Entries.size() - 1;
        for (const TEntry& Entry : Old) {
            if (Entry.Used) {
                Entries[PlaceOf(Entry.Key)] = Entry;
            }
        }
    }

    std::vector<TEntry> Entries;
    // The size of Entries, a power of two, less one: the hash bits that pick an entry.
    std::size_t Mask = 0;
    std::size_t Count = 0;
};
