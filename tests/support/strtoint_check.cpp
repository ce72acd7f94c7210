#include "tests/support/strtoint_check.h"

#include "runtime/conversions.h"
#include "runtime/errors.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// One way of writing a number: what introduces it, and in which base its digits are.
struct TNumberForm {
    std::string_view Prefix;
    int Base;
    bool Negative;
};

constexpr TNumberForm NumberForms[] = {
    {"", 10, false},  {"+", 10, false}, {"-", 10, true},   {"$", 16, false},
    {"x", 16, false}, {"X", 16, false}, {"0x", 16, false}, {"0X", 16, false},
};

bool AllDigitsOf(std::string_view Digits, int Base) {
    const std::string_view Allowed =
        Base == 10 ? std::string_view("0123456789") : std::string_view("0123456789abcdefABCDEF");
    return !Digits.empty() && Digits.find_first_not_of(Allowed) == Digits.npos;
}

// The value of Digits in Form, or nothing when it is outside Integer's range.
std::optional<Integer> FormValue(std::string_view Digits, const TNumberForm& Form) {
    std::uint64_t Magnitude = 0;
    const std::errc Error =
        std::from_chars(Digits.data(), Digits.data() + Digits.size(), Magnitude, Form.Base).ec;
    // The smallest Integer has no positive counterpart.
    const std::int64_t Limit =
        std::int64_t{std::numeric_limits<Integer>::max()} + (Form.Negative ? 1 : 0);
    if (Error != std::errc() || Magnitude > static_cast<std::uint64_t>(Limit)) {
        return std::nullopt;
    }
    const std::int64_t Value = static_cast<std::int64_t>(Magnitude);
    return static_cast<Integer>(Form.Negative ? -Value : Value);
}

// What the grammar makes of Text: leading spaces, then one of the number forms and nothing
// after. The forms never overlap, so at most one of them reads the whole text.
std::optional<Integer> GrammarValue(std::string_view Text) {
    const std::size_t Start = Text.find_first_not_of(' ');
    if (Start == Text.npos) {
        return std::nullopt;
    }
    const std::string_view Number = Text.substr(Start);
    for (const TNumberForm& Form : NumberForms) {
        if (Number.starts_with(Form.Prefix) &&
            AllDigitsOf(Number.substr(Form.Prefix.size()), Form.Base)) {
            return FormValue(Number.substr(Form.Prefix.size()), Form);
        }
    }
    return std::nullopt;
}

} // namespace

std::string ConvertErrorMessage(std::string_view Text) {
    // Built by appending: g++ 12 at -O3 sees a false overlap in the chain of + (-Wrestrict).
    std::string Message = "'";
    Message.append(Text);
    Message.append("' n'est pas une valeur entière correcte");
    return Message;
}

std::optional<std::string> StrToIntFault(std::string_view Text) {
    const std::optional<Integer> Expected = GrammarValue(Text);
    try {
        const Integer Value = StrToInt(Text);
        if (!Expected) {
            return "accepted as " + std::to_string(Value) + ", should be refused";
        }
        if (Value != *Expected) {
            return "read as " + std::to_string(Value) + ", should be " + std::to_string(*Expected);
        }
    } catch (const TConvertError& Error) {
        if (Expected) {
            return "refused, should be " + std::to_string(*Expected);
        }
        // what() is a C string: a NUL in the text ends the message there, as it would end any
        // text an error box shows.
        const std::string Message = ConvertErrorMessage(Text);
        if (std::string_view(Error.what()) !=
            std::string_view(Message).substr(0, Message.find('\0'))) {
            return "refused with the message \"" + std::string(Error.what()) + '"';
        }
    }
    return std::nullopt;
}
