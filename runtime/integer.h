#pragma once

#include <cstdint>

// Every number the program handles: slot values, step results, the target, list positions.
using Integer = std::int32_t;
