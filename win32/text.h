#pragma once

#include <string>
#include <string_view>

// The shared behaviour speaks UTF-8; Windows' W functions speak UTF-16.
std::wstring ToUtf16(std::string_view Text);
std::string ToUtf8(std::wstring_view Text);
