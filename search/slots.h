#pragma once

#include "runtime/integer.h"

#include <array>

// The six numbers of a puzzle; slot k of the puzzle is index k-1. A 0 marks an empty slot:
// a number not entered, or one already consumed by a step.
using TSlots = std::array<Integer, 6>;
