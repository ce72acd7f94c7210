#pragma once

#include "runtime/integer.h"

#include <string>
#include <string_view>

// Decimal, with a leading minus for negatives, no leading zeros and no digit grouping.
std::string IntToStr(Integer Value);

// Accepts optional leading spaces, then either an optional sign and decimal digits, or a
// hexadecimal number introduced by "$", "x", "X", "0x" or "0X" (no sign, digits in either
// case), and nothing after. Anything else, or a value outside Integer's range, throws
// TConvertError with the text quoted in its message.
Integer StrToInt(std::string_view Text);
