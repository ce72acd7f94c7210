#include "runtime/conversions.h"

#include "runtime/errors.h"

#include <cstdint>
#include <limits>

namespace {

[[noreturn]] void RefuseText(std::string_view Text) {
    throw TConvertError("'" + std::string(Text) + "' n'est pas une valeur entière correcte");
}

int DigitValue(char C, int Base) {
    int Value = -1;
    if (C >= '0' && C <= '9') {
        Value = C - '0';
    } else if (C >= 'a' && C <= 'f') {
        Value = C - 'a' + 10;
    } else if (C >= 'A' && C <= 'F') {
        Value = C - 'A' + 10;
    }
    return Value < Base ? Value : -1;
}

// Length of the hexadecimal prefix that Digits starts with, or 0 when it has none.
std::size_t HexPrefixLength(std::string_view Digits) {
    if (Digits.starts_with("0x") || Digits.starts_with("0X")) {
        return 2;
    }
    if (Digits.starts_with('$') || Digits.starts_with('x') || Digits.starts_with('X')) {
        return 1;
    }
    return 0;
}

} // namespace

std::string IntToStr(Integer Value) {
    return std::to_string(Value);
}

Integer StrToInt(std::string_view Text) {
    std::string_view Rest = Text;
    while (Rest.starts_with(' ')) {
        Rest.remove_prefix(1);
    }

    bool Negative = false;
    int Base = 10;
    if (std::size_t Prefix = HexPrefixLength(Rest); Prefix > 0) {
        Base = 16;
        Rest.remove_prefix(Prefix);
    } else if (Rest.starts_with('+') || Rest.starts_with('-')) {
        Negative = Rest.front() == '-';
        Rest.remove_prefix(1);
    }
    if (Rest.empty()) {
        RefuseText(Text);
    }

    // Accumulated wider than Integer so that any out-of-range value is seen before it wraps;
    // the cap stops the accumulator itself from overflowing on long runs of digits.
    constexpr std::int64_t Cap = std::int64_t{std::numeric_limits<Integer>::max()} + 1;
    std::int64_t Magnitude = 0;
    for (char C : Rest) {
        int Digit = DigitValue(C, Base);
        if (Digit < 0) {
            RefuseText(Text);
        }
        Magnitude = Magnitude * Base + Digit;
        if (Magnitude > Cap) {
            RefuseText(Text);
        }
    }
    std::int64_t Value = Negative ? -Magnitude : Magnitude;
    if (Value > std::numeric_limits<Integer>::max()) {
        RefuseText(Text);
    }
    return static_cast<Integer>(Value);
}
