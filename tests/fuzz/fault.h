#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Ends the run so that libFuzzer keeps the input that showed the fault.
[[noreturn]] inline void StopOnFault(const std::string& Fault) {
    std::fprintf(stderr, "fault: %s\n", Fault.c_str());
    std::abort();
}
