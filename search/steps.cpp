#include "search/steps.h"

#include "runtime/conversions.h"

#include <limits>

std::string StepLine(Integer Left, char Operator, Integer Right, Integer Result) {
    return IntToStr(Left) + Operator + IntToStr(Right) + '=' + IntToStr(Result) + '\r';
}

std::optional<Integer> StepResult(std::int64_t Exact) {
    if (Exact < std::numeric_limits<Integer>::min() ||
        Exact > std::numeric_limits<Integer>::max()) {
        return std::nullopt;
    }
    return static_cast<Integer>(Exact);
}
