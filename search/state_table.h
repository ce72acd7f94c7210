#pragma once

#include "search/slots.h"

#include <cstddef>
#include <cstdint>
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

    static std::size_t Hash(const TSlots& Key) {
        std::uint64_t Mixed = 0;
        for (Integer Value : Key) {
            Mixed = (Mixed ^ static_cast<std::uint32_t>(Value)) * 0x9E3779B97F4A7C15U;
        }
        // The table takes the low bits, so every bit of every value must reach them.
        Mixed = (Mixed ^ (Mixed >> 30)) * 0xBF58476D1CE4E5B9U;
        Mixed = (Mixed ^ (Mixed >> 27)) * 0x94D049BB133111EBU;
        return static_cast<std::size_t>(Mixed ^ (Mixed >> 31));
    }

    // Spelt out, as the library's comparison calls memcmp for six numbers.
    static bool Equal(const TSlots& Left, const TSlots& Right) {
        Integer Differences = 0;
        for (std::size_t Index = 0; Index < Left.size(); ++Index) {
            Differences |= Left[Index] ^ Right[Index];
        }
        return Differences == 0;
    }

    // Where Key is stored, or the free entry where it would go.
    std::size_t PlaceOf(const TSlots& Key) const {
        const std::size_t Mask = Entries.size() - 1;
        std::size_t Place = Hash(Key) & Mask;
        while (Entries[Place].Used && !Equal(Entries[Place].Key, Key)) {
            Place = (Place + 1) & Mask;
        }
        return Place;
    }

    void Grow() {
        std::vector<TEntry> Old(Entries.empty() ? 64 : 2 * Entries.size());
        Old.swap(Entries);
        for (const TEntry& Entry : Old) {
            if (Entry.Used) {
                Entries[PlaceOf(Entry.Key)] = Entry;
            }
        }
    }

    std::vector<TEntry> Entries;
    std::size_t Count = 0;
};
