#pragma once

#include "runtime/integer.h"

#include <optional>
#include <string>
#include <string_view>

// The message StrToInt's error gives for Text.
std::string ConvertErrorMessage(std::string_view Text);

// Where StrToInt parts from the entry grammar on Text, or nothing when it agrees: the value for
// a text the grammar accepts, the conversion error with its exact message for any other.
std::optional<std::string> StrToIntFault(std::string_view Text);
