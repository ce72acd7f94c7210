#pragma once

#include "runtime/integer.h"

#include <cstdint>
#include <optional>
#include <string>

// One step of a chain as the user reads it: "12/-3=-4" followed by a carriage return.
std::string StepLine(Integer Left, char Operator, Integer Right, Integer Result);

// The result of a step, or nothing when it falls outside Integer's range: such a step would
// only be true in wrapped arithmetic, so it is neither recorded nor searched further.
std::optional<Integer> StepResult(std::int64_t Exact);
