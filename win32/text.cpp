/*
 * Converts between UTF-8 and UTF-16 by calling the system twice, first to measure and then to fill
 * a string of that size.
 */
#include "win32/text.h"

#include <windows.h>

std::wstring ToUtf16(std::string_view Text) {
    // The system call treats a length of 0 as an error, so empty text returns early.
    if (Text.empty()) {
        return {};
    }
    const int Size = static_cast<int>(Text.size());
    // With an explicit length no terminator is counted: "é" is two bytes in and one unit out.
    std::wstring Converted(MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Converted.data(),
                        static_cast<int>(Converted.size()));
    return Converted;
}

std::string ToUtf8(std::wstring_view Text) {
    if (Text.empty()) {
        return {};
    }
    const int Size = static_cast<int>(Text.size());
    std::string Converted(
        WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Converted.data(),
                        static_cast<int>(Converted.size()), nullptr, nullptr);
    return Converted;
}
