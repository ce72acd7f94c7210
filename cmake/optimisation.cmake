# The optimisation level of each of our targets is decided here and nowhere else, so that a
# compile command carries one level. Every target of ours links one of the two targets below.
#
# A build type with a level of its own (Release's -O3, RelWithDebInfo's -O2, MinSizeRel's -Os)
# keeps it throughout, and a distributor's flags stand. Otherwise (Debug, or no build type):
# - ardoisine_optimisation leaves the program and its tests unoptimised for the debugger, but runs
#   them at -O1 under the sanitizers, three to four times faster than -O0;
# - ardoisine_optimisation_heavy is for the code that the tests and the fuzzers run on thousands
#   of puzzles (the search, the literal search, the differential test and the checks they share):
#   -O2, under the sanitizers too, so that one rule holds for that code in every such build;
#   there it is faster than -O1 (fuzz_solve tries about a seventh more inputs a second).
set(own_level_configs Release,RelWithDebInfo,MinSizeRel)
if(ARDOISINE_SANITIZE)
    set(debug_level -O1)
else()
    set(debug_level)
endif()

add_library(ardoisine_optimisation INTERFACE)
if(debug_level)
    target_compile_options(ardoisine_optimisation INTERFACE
        $<$<NOT:$<CONFIG:${own_level_configs}>>:${debug_level}>)
endif()

add_library(ardoisine_optimisation_heavy INTERFACE)
target_compile_options(ardoisine_optimisation_heavy INTERFACE
    $<$<NOT:$<CONFIG:${own_level_configs}>>:-O2>)
