# Finds a tool or file that only the installed extras (the icon's pictures) or the install and
# package tests need: a missing one leaves out what needs it, unless ARDOISINE_PACKAGING_TESTS
# asks for them all, as the presets do.
# Usage: ardoisine_find_for_packaging(find_program|find_file VARIABLE NAME [find options...])
function(ardoisine_find_for_packaging Find Variable Name)
    if(ARDOISINE_PACKAGING_TESTS)
        set(required REQUIRED)
    endif()
    cmake_language(CALL ${Find} ${Variable} ${Name} ${ARGN} ${required})
    if(NOT ${Variable})
        message(STATUS "No ${Name}: leaving out what needs it")
    endif()
endfunction()
