#include "runtime/stringlist.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"

const std::string& TStringList::Get(Integer Index) const {
    if (Index < 0 || Index >= Count()) {
        throw TListError("Indice de liste hors limites (" + IntToStr(Index) + ")");
    }
    return Items[static_cast<std::size_t>(Index)];
}
