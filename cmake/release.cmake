# The release being built: its version is project()'s, and its day is that of the changelog's
# latest entry, which must be for this version, so that the package, the manual page and the
# software-centre record never disagree on either.
file(STRINGS ${PROJECT_SOURCE_DIR}/doc/changelog LatestEntry LIMIT_COUNT 1)
if(NOT LatestEntry MATCHES "^ardoisine \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "doc/changelog's latest entry is not version ${PROJECT_VERSION}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/changelog)

# The entry's trailer gives its day as Debian writes it, "Fri, 18 Dec 2026 00:00:00 +0000".
file(STRINGS ${PROJECT_SOURCE_DIR}/doc/changelog Trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT Trailer MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "doc/changelog's latest entry has no date: ${Trailer}")
endif()
set(Months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND Months ${CMAKE_MATCH_2} Month)
math(EXPR Month "${Month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${Month}" Digits)
if(Digits EQUAL 1)
    set(Month 0${Month})
endif()
set(ARDOISINE_RELEASE_DATE ${CMAKE_MATCH_3}-${Month}-${CMAKE_MATCH_1})

# Every time written into a download is the changelog's latest date, as seconds since 1970
# (SOURCE_DATE_EPOCH, which the tools honour), so that the same sources give the same bytes on
# any day: the changelog comes with the sources, in a git clone as in the source tarball, where a
# commit's time would need git. A builder that sets SOURCE_DATE_EPOCH itself, as Debian's
# tools do, keeps its own.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ARDOISINE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    string(REGEX MATCH "[0-9]+ [A-Z][a-z]+ [0-9]+ [0-9:]+ [-+][0-9]+" TrailerDate "${Trailer}")
    execute_process(COMMAND date --date "${TrailerDate}" +%s
        OUTPUT_VARIABLE ARDOISINE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY
    )
endif()
# Installing strips the programs (CPACK_STRIP_FILES), and MinGW's strip writes the Windows
# program's time stamp anew: from the clock, unless SOURCE_DATE_EPOCH gives it.
install(CODE "set(ENV{SOURCE_DATE_EPOCH} ${ARDOISINE_SOURCE_DATE_EPOCH})")
