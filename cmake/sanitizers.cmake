# Run-time checking of our own code: memory errors and undefined behaviour stop the program at
# the first fault (no recovery), so a test or a fuzz input cannot pass after one. Every target of
# ours links this privately, so a sanitized build instruments all of our code and tests, and
# leaves system libraries as built. The level it runs at is set in optimisation.cmake.
add_library(ardoisine_sanitizers INTERFACE)

if(ARDOISINE_SANITIZE)
    set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all)
    # The frame pointers keep the fault reports' stack traces whole, even optimised.
    target_compile_options(ardoisine_sanitizers INTERFACE ${sanitize_flags}
        -fno-omit-frame-pointer)
    target_link_options(ardoisine_sanitizers INTERFACE ${sanitize_flags})
    # Bounds checks inside the standard containers, where ASan cannot see an overrun that stays
    # within one object (a std::array in a struct, a string_view's front() when empty).
    target_compile_definitions(ardoisine_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
endif()

if(ARDOISINE_BUILD_FUZZERS)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT ARDOISINE_SANITIZE)
        message(FATAL_ERROR "The fuzzers need clang and ARDOISINE_SANITIZE=ON")
    endif()
    # Coverage feedback from all our code; only the fuzz targets link libFuzzer's main.
    target_compile_options(ardoisine_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The search compares numbers millions of times for one input. Tracing each of those comparisons
# for the fuzzer's value profile took two thirds of fuzz_solve's time, and the inline functions
# of the standard library that the search shares with the checks and the literal search are
# traced from whichever copy the linker keeps, so none of that code traces them: the search's
# coverage comes from its branches, and every input is still checked in full. The run-time
# layer's conversions keep their traced comparisons, which lead fuzz_strtoint into the grammar.
add_library(ardoisine_untraced_compares INTERFACE)
if(ARDOISINE_BUILD_FUZZERS)
    target_compile_options(ardoisine_untraced_compares INTERFACE -fno-sanitize-coverage=trace-cmp)
endif()
