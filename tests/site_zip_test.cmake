# The site's zip holds the site's folder as it is, index.html at its root: every file, under its
# path in the folder, and nothing else.
# Usage: cmake -DZIP=... -DSITE=... -P site_zip_test.cmake
cmake_policy(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${ZIP}
    OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY
)
string(REPLACE "\n" ";" listed "${listed}")
list(FILTER listed EXCLUDE REGEX "/$")
list(SORT listed)
file(GLOB_RECURSE site RELATIVE ${SITE} ${SITE}/*)
list(SORT site)
if(NOT listed STREQUAL site)
    message(FATAL_ERROR "the zip holds\n  ${listed}\nwhere the site holds\n  ${site}")
endif()
if(NOT "index.html" IN_LIST listed)
    message(FATAL_ERROR "no index.html at the zip's root: ${listed}")
endif()
