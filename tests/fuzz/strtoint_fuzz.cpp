#include "tests/fuzz/fault.h"
#include "tests/support/strtoint_check.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Any bytes are an entry's text: StrToInt must read exactly the texts the grammar accepts, and
// refuse every other one with the conversion error.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    if (std::optional<std::string> Fault = StrToIntFault(Text)) {
        StopOnFault(*Fault);
    }
    return 0;
}
