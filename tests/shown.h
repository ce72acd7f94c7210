#pragma once

#include "runtime/integer.h"

#include <ostream>
#include <string>

// What the window shows and the state behind it.
struct TShown {
    std::string Record;
    std::string Counter;
    Integer Index;
    Integer Count;
    Integer Target;

    bool operator==(const TShown&) const = default;
};

void PrintTo(const TShown& Shown, std::ostream* Out);

// The error box's message for an entry whose Text is not a correct integer.
std::string RefusalMessage(const std::string& Text);
