# The Windows tests run under Wine, in the build's own prefix (see mingw-w64.cmake and wine.sh).
include(GoogleTest)

# Wine's services start with the first program of a server's life and keep that program's output
# open until the server stops, some 3 s later, which ctest would wait out after every test. So
# one persistent server serves the whole run: the first test starts it, the last stops it.
add_test(NAME Wine.StartServer COMMAND ${ARDOISINE_WINE} ${ARDOISINE_WINE_PREFIX} start)
add_test(NAME Wine.StopServer COMMAND ${ARDOISINE_WINE} ${ARDOISINE_WINE_PREFIX} stop)
# Setting the prefix up, the first time, takes most of this.
set_tests_properties(Wine.StartServer PROPERTIES FIXTURES_SETUP WineServer TIMEOUT 120)
set_tests_properties(Wine.StopServer PROPERTIES FIXTURES_CLEANUP WineServer TIMEOUT 60)

# Adds the GoogleTest cases of a Windows test program, each run under Wine with the run's server.
# The cases are listed when ctest starts rather than when the program is built: the build gives
# the listing 5 s, and Wine takes longer than that to set a prefix up.
# Usage: ardoisine_discover_tests_under_wine(TARGET LABELS LABEL [TIMEOUT SECONDS])
# TIMEOUT is each case's, 60 s unless given.
function(ardoisine_discover_tests_under_wine Target)
    cmake_parse_arguments(PARSE_ARGV 1 Arg "" "LABELS;TIMEOUT" "")
    if(NOT Arg_TIMEOUT)
        set(Arg_TIMEOUT 60)
    endif()
    gtest_discover_tests(${Target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        PROPERTIES LABELS ${Arg_LABELS} TIMEOUT ${Arg_TIMEOUT} FIXTURES_REQUIRED WineServer
    )
endfunction()
