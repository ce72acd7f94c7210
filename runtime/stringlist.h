#pragma once

#include "runtime/integer.h"

#include <string>
#include <utility>
#include <vector>

// An ordered list of texts: unsorted, equal entries kept, read by zero-based index.
class TStringList {
public:
    void Clear() { Items.clear(); }
    void Add(std::string Text) { Items.push_back(std::move(Text)); }
    Integer Count() const { return static_cast<Integer>(Items.size()); }

    // Throws TListError naming Index when it is outside the list.
    const std::string& Get(Integer Index) const;

private:
    std::vector<std::string> Items;
};
