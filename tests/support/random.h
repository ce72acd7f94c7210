#pragma once

#include "runtime/integer.h"

#include <cstdint>
#include <random>
#include <utility>

// Seeded draws with one sequence on every standard library, so that a seed replays a failure
// anywhere. Only the engine's raw output is fixed by the standard: its distributions and
// std::shuffle may draw differently from one library to the next, so none of them is used.
class TRandom {
public:
    explicit TRandom(std::uint32_t Seed) : Engine(Seed) {}

    // From 0 to Bound - 1. Taking the remainder favours the lowest values by at most Bound in
    // 2^32, far below anything a test draws often enough to notice.
    std::uint32_t Below(std::uint32_t Bound) { return Engine() % Bound; }

    // From Low to High, both included; not every Integer, which AnyInteger draws.
    Integer Between(Integer Low, Integer High) {
        const auto Count = static_cast<std::uint32_t>(std::int64_t{High} - Low + 1);
        return static_cast<Integer>(Low + std::int64_t{Below(Count)});
    }

    // Any Integer, each as likely.
    Integer AnyInteger() { return static_cast<Integer>(Engine()); }

    template <typename TChoices> auto OneOf(const TChoices& Choices) {
        return Choices[Below(static_cast<std::uint32_t>(Choices.size()))];
    }

    // Every order as likely, by swapping each place from the last with one at or before it.
    template <typename TItems> void Shuffle(TItems& Items) {
        for (std::size_t Place = Items.size(); Place > 1; --Place) {
            std::swap(Items[Place - 1], Items[Below(static_cast<std::uint32_t>(Place))]);
        }
    }

private:
    std::mt19937 Engine;
};
