# The web build's tests run under Node (see emscripten.cmake), as the Windows ones run under Wine.
include(GoogleTest)

# Adds the GoogleTest cases of a test program built for the web, each run under Node. The program
# is one .js file with its WebAssembly inside, since Node cannot fetch a .wasm file by its path.
# Usage: ardoisine_discover_tests_under_node(TARGET LABELS LABEL [TIMEOUT SECONDS])
# TIMEOUT is each case's, 60 s unless given.
function(ardoisine_discover_tests_under_node Target)
    cmake_parse_arguments(PARSE_ARGV 1 Arg "" "LABELS;TIMEOUT" "")
    if(NOT Arg_TIMEOUT)
        set(Arg_TIMEOUT 60)
    endif()
    target_link_options(${Target} PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=node)
    gtest_discover_tests(${Target}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${Arg_LABELS} TIMEOUT ${Arg_TIMEOUT}
    )
endfunction()
