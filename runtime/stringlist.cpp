#include "runtime/stringlist.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"

std::string_view TStringList::Get(Integer Index) const {
    if (Index < 0 || Index >= Count()) {
        throw TListError("Indice de liste hors limites (" + IntToStr(Index) + ")");
    }
    const auto At = static_cast<std::size_t>(Index);
    const std::size_t Start = At == 0 ? 0 : Ends[At - 1];
    return std::string_view(Block.Data() + Start, Ends[At] - Start);
}

void TStringList::Grow(std::size_t MoreCharacters) {
    MoveTo(std::max(Length + MoreCharacters, 2 * TextCapacity),
           std::max(Counted + 1, 2 * IndexCapacity));
}

void TStringList::MoveTo(std::size_t NewTextCapacity, std::size_t NewIndexCapacity) {
    // The index starts on a boundary of its own type.
    const std::size_t IndexStart =
        (NewTextCapacity + alignof(std::size_t) - 1) / alignof(std::size_t) * alignof(std::size_t);
    if (Counted == 0) {
        // Nothing to copy: the old block goes first, so that the new one may take its memory.
        *this = TStringList();
    }
    TLargeBlock Moved(IndexStart + NewIndexCapacity * sizeof(std::size_t),
                      TLargeBlock::TPages::HugeWhereOffered);
    auto* MovedEnds = reinterpret_cast<std::size_t*>(Moved.Data() + IndexStart);
    std::copy_n(Block.Data(), Length, Moved.Data());
    std::copy_n(Ends, Counted, MovedEnds);
    Block = std::move(Moved);
    TextCapacity = NewTextCapacity;
    Ends = MovedEnds;
    IndexCapacity = NewIndexCapacity;
}
