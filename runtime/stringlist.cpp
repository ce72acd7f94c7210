#include "runtime/stringlist.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"

std::string_view TStringList::Get(Integer Index) const {
    if (Index < 0 || Index >= Count()) {
        throw TListError("Indice de liste hors limites (" + IntToStr(Index) + ")");
    }
    const auto At = static_cast<std::size_t>(Index);
    const std::size_t Start = At == 0 ? 0 : Ends[At - 1];
    return std::string_view(Texts).substr(Start, Ends[At] - Start);
}
