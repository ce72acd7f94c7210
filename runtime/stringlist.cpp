#include "runtime/stringlist.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"

std::string_view TStringList::Get(Integer Index) const {
    if (Index < 0 || Index >= Count()) {
        throw TListError("Indice de liste hors limites (" + IntToStr(Index) + ")");
    }
    const auto At = static_cast<std::size_t>(Index);
    const std::size_t Start = At == 0 ? 0 : Ends[At - 1];
    return std::string_view(Texts.get() + Start, Ends[At] - Start);
}

void TStringList::Reserve(std::size_t MoreTexts, std::size_t MoreCharacters) {
    // No room is taken for nothing, so that a search without records allocates nothing.
    if (MoreTexts > 0 && MoreCharacters + CopyBlock > Capacity - Length) {
        MoveTo(Length + MoreCharacters + CopyBlock);
    }
    Ends.reserve(Ends.size() + MoreTexts);
}

void TStringList::Grow(std::size_t More) {
    MoveTo(std::max(Length + More, 2 * Capacity));
}

void TStringList::MoveTo(std::size_t NewCapacity) {
    auto Moved = std::make_unique_for_overwrite<char[]>(NewCapacity);
    std::copy_n(Texts.get(), Length, Moved.get());
    Texts = std::move(Moved);
    Capacity = NewCapacity;
}
